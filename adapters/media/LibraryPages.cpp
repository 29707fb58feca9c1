#include "adapters/media/LibraryPages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace velmo {

namespace {

// The loader's count of the libraries it has loaded in all.
uint64_t Loads() {
    uint64_t loads = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            *static_cast<uint64_t*>(out) = info->dlpi_adds;
            return 1;
        },
        &loads);
    return loads;
}

// A library with relocations in its text has had its code pages written by the loader: given
// back, they would come back from the file without them.
bool WritesItsText(const dl_phdr_info& info) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        if (info.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
        const auto* entry =
            reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL ||
                (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL)))
                return true;
    }
    return false;
}

struct Releasing {
    const std::set<uintptr_t>* before;
    uintptr_t page;
    uint64_t bytes = 0;
};

// A page that a writable segment shares: the loader and the library wrote there, and given back
// it would come back from the file without what they wrote.
bool Written(const dl_phdr_info& info, uintptr_t at, uintptr_t page) {
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const uintptr_t start = info.dlpi_addr + segment.p_vaddr;
        if (at + page > (start & ~(page - 1)) && at < start + segment.p_memsz) return true;
    }
    return false;
}

// The ranges are all found before any is given back: the program headers read to find them lie
// in the first of them.
int ReleaseOne(dl_phdr_info* info, size_t, void* data) {
    auto& r = *static_cast<Releasing*>(data);
    if (r.before->count(info->dlpi_addr) || WritesItsText(*info)) return 0;
    std::vector<std::pair<uintptr_t, uintptr_t>> ranges;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W)) continue;
        const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        uintptr_t from = start & ~(r.page - 1);
        uintptr_t to = (start + segment.p_memsz + r.page - 1) & ~(r.page - 1);
        if (Written(*info, from, r.page)) from += r.page;
        if (to > from && Written(*info, to - r.page, r.page)) to -= r.page;
        if (to > from) ranges.emplace_back(from, to);
    }
    for (auto [from, to] : ranges)
        if (madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
            r.bytes += to - from;
    return 0;
}

}  // namespace

CLibraryPages::CLibraryPages() : loads_(Loads()) {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            static_cast<std::set<uintptr_t>*>(out)->insert(info->dlpi_addr);
            return 0;
        },
        &before_);
}

bool CLibraryPages::Grown() const {
    return Loads() != loads_;
}

uint64_t CLibraryPages::Release() {
    loads_ = Loads();
    Releasing releasing{&before_, uintptr_t(sysconf(_SC_PAGESIZE))};
    dl_iterate_phdr(ReleaseOne, &releasing);
    return releasing.bytes;
}

}  // namespace velmo
