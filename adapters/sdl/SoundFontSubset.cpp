#include "adapters/sdl/SoundFontSubset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

#include "adapters/sdl/MidiPresets.h"

namespace velmo {

namespace {

// Record sizes of the nine tables, in the order the list holds them.
constexpr const char* TABLE_IDS[] = {"phdr", "pbag", "pmod", "pgen", "inst",
                                     "ibag", "imod", "igen", "shdr"};
constexpr size_t TABLE_RECORD[] = {38, 4, 10, 4, 22, 4, 10, 4, 46};
enum Table { PHDR, PBAG, PMOD, PGEN, INST, IBAG, IMOD, IGEN, SHDR, TABLE_COUNT };
constexpr uint16_t GEN_INSTRUMENT = 41;
constexpr uint32_t MAX_TABLES_BYTES = 64u << 20;

uint16_t U16(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint32_t U32(const uint8_t* p) {
    return uint32_t(U16(p)) | uint32_t(U16(p + 2)) << 16;
}
void Put16(uint8_t* p, size_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* p, uint64_t v) {
    Put16(p, v & 0xFFFF);
    Put16(p + 2, v >> 16);
}

using Record = std::vector<uint8_t>;
using Records = std::vector<Record>;

// The tables as records, each with its terminal record; nothing if one is missing or ragged.
std::optional<std::vector<Records>> SplitTables(const std::vector<uint8_t>& body) {
    std::vector<Records> tables(TABLE_COUNT);
    size_t at = 0;
    for (int t = 0; t < TABLE_COUNT; ++t) {
        if (body.size() - at < 8 || std::memcmp(&body[at], TABLE_IDS[t], 4) != 0) return {};
        const size_t size = U32(&body[at + 4]), record = TABLE_RECORD[t];
        at += 8;
        if (size > body.size() - at || size % record != 0 || size < record) return {};
        for (size_t r = 0; r < size; r += record)
            tables[size_t(t)].emplace_back(body.begin() + long(at + r),
                                           body.begin() + long(at + r + record));
        at += size;
    }
    return tables;
}

// The index field at `offset` of record `i`, checked against the next table's length.
std::optional<size_t> Index(const Records& table, size_t i, size_t offset, size_t limit) {
    const size_t v = U16(&table[i][offset]);
    if (v >= limit) return {};
    return v;
}

// Copies the zones of records [first, last) of a header table (presets or instruments),
// with their generators and modulators, rebasing every index; `remap` may change a generator.
struct Zones {
    Records& bags;
    Records& gens;
    Records& mods;
    const Records& oldBags;
    const Records& oldGens;
    const Records& oldMods;
};

template <class Remap>
bool CopyZones(Zones z, size_t bagFirst, size_t bagLast, Remap remap) {
    for (size_t b = bagFirst; b < bagLast; ++b) {
        auto gen0 = Index(z.oldBags, b, 0, z.oldGens.size());
        auto gen1 = Index(z.oldBags, b + 1, 0, z.oldGens.size());
        auto mod0 = Index(z.oldBags, b, 2, z.oldMods.size());
        auto mod1 = Index(z.oldBags, b + 1, 2, z.oldMods.size());
        if (!gen0 || !gen1 || !mod0 || !mod1 || *gen1 < *gen0 || *mod1 < *mod0) return false;
        Record bag = z.oldBags[b];
        Put16(&bag[0], z.gens.size());
        Put16(&bag[2], z.mods.size());
        z.bags.push_back(bag);
        for (size_t g = *gen0; g < *gen1; ++g) {
            Record gen = z.oldGens[g];
            if (!remap(gen)) return false;
            z.gens.push_back(gen);
        }
        for (size_t m = *mod0; m < *mod1; ++m) z.mods.push_back(z.oldMods[m]);
    }
    return true;
}

// Terminal records, with the index fields that close the tables before them.
void Close(std::vector<Records>& out, const std::vector<Records>& in) {
    for (int t : {PHDR, INST}) {
        Record last = in[size_t(t)].back();
        Put16(&last[t == PHDR ? 24 : 20], out[size_t(t + 1)].size());
        out[size_t(t)].push_back(last);
    }
    for (int t : {PBAG, IBAG}) {
        Record last = in[size_t(t)].back();
        Put16(&last[0], out[size_t(t + 2)].size());
        Put16(&last[2], out[size_t(t + 1)].size());
        out[size_t(t)].push_back(last);
    }
    for (int t : {PMOD, PGEN, IMOD, IGEN}) out[size_t(t)].push_back(in[size_t(t)].back());
}

std::vector<uint8_t> JoinTables(const std::vector<Records>& tables) {
    std::vector<uint8_t> body;
    for (int t = 0; t < TABLE_COUNT; ++t) {
        const size_t size = tables[size_t(t)].size() * TABLE_RECORD[t];
        body.insert(body.end(), TABLE_IDS[t], TABLE_IDS[t] + 4);
        body.resize(body.size() + 4);
        Put32(&body[body.size() - 4], size);
        for (const Record& r : tables[size_t(t)]) body.insert(body.end(), r.begin(), r.end());
    }
    return body;
}

}  // namespace

PresetSet ReachablePresets(const PresetSet& tunePresets) {
    std::set<int> banks{0, DRUM_BANK}, programs{0};
    for (auto [bank, program] : tunePresets) {
        banks.insert(bank);
        programs.insert(program);
    }
    PresetSet reachable;
    for (int bank : banks)
        for (int program : programs) reachable.emplace(bank, program);
    return reachable;
}

std::optional<PresetSet> GrownTables(const PresetSet& held, const PresetSet& tunePresets) {
    PresetSet tables = ReachablePresets(tunePresets);
    if (std::includes(held.begin(), held.end(), tables.begin(), tables.end())) return {};
    tables.insert(held.begin(), held.end());
    return tables;
}

std::optional<std::vector<uint8_t>> TrimPresetTables(const std::vector<uint8_t>& body,
                                                     const PresetSet& keep) {
    auto split = SplitTables(body);
    if (!split) return {};
    const std::vector<Records>& in = *split;
    std::vector<Records> out(TABLE_COUNT);
    out[SHDR] = in[SHDR];
    std::map<size_t, size_t> instruments;  // old index -> new, in the order presets use them
    std::vector<size_t> order;
    auto useInstrument = [&](Record& gen) {
        if (U16(&gen[0]) != GEN_INSTRUMENT) return true;
        const size_t old = U16(&gen[2]);
        if (old + 1 >= in[INST].size()) return false;
        auto [it, added] = instruments.emplace(old, order.size());
        if (added) order.push_back(old);
        Put16(&gen[2], it->second);
        return true;
    };
    const Zones presetZones{out[PBAG], out[PGEN], out[PMOD], in[PBAG], in[PGEN], in[PMOD]};
    for (size_t p = 0; p + 1 < in[PHDR].size(); ++p) {
        const Record& header = in[PHDR][p];
        auto bag0 = Index(in[PHDR], p, 24, in[PBAG].size());
        auto bag1 = Index(in[PHDR], p + 1, 24, in[PBAG].size());
        if (!bag0 || !bag1 || *bag1 < *bag0) return {};
        if (!keep.count({U16(&header[22]), U16(&header[20])})) continue;
        Record kept = header;
        Put16(&kept[24], out[PBAG].size());
        out[PHDR].push_back(kept);
        if (!CopyZones(presetZones, *bag0, *bag1, useInstrument)) return {};
    }
    const Zones instrumentZones{out[IBAG], out[IGEN], out[IMOD], in[IBAG], in[IGEN], in[IMOD]};
    for (size_t old : order) {
        auto bag0 = Index(in[INST], old, 20, in[IBAG].size());
        auto bag1 = Index(in[INST], old + 1, 20, in[IBAG].size());
        if (!bag0 || !bag1 || *bag1 < *bag0) return {};
        Record kept = in[INST][old];
        Put16(&kept[20], out[IBAG].size());
        out[INST].push_back(kept);
        if (!CopyZones(instrumentZones, *bag0, *bag1, [](Record&) { return true; })) return {};
    }
    Close(out, in);
    return JoinTables(out);
}

namespace {

thread_local const CTrimmedLoad::View* tLoading = nullptr;

// A file the loader opened: the file as it is, or its trimmed view while a load asks for one.
struct Handle {
    FILE* file = nullptr;
    const CTrimmedLoad::View* view = nullptr;
    uint64_t at = 0;
};

bool ReadFileAt(FILE* file, uint64_t at, uint8_t* out, size_t count) {
    return fseeko(file, off_t(at), SEEK_SET) == 0 && std::fread(out, 1, count, file) == count;
}

// Reads [at, at+count) of the trimmed view: its head, the file's bytes up to the tables, then
// the trimmed tables.
bool ReadView(const Handle& h, uint8_t* out, size_t count) {
    const CTrimmedLoad::View& v = *h.view;
    if (count > v.Size() || h.at > v.Size() - count) return false;
    uint64_t at = h.at;
    while (count > 0) {
        size_t n;
        if (at < v.head.size()) {
            n = std::min<uint64_t>(count, v.head.size() - at);
            std::memcpy(out, &v.head[at], n);
        } else if (at < v.tablesAt) {
            n = std::min<uint64_t>(count, v.tablesAt - at);
            if (!ReadFileAt(h.file, at, out, n)) return false;
        } else {
            n = count;
            std::memcpy(out, &v.tables[at - v.tablesAt], n);
        }
        out += n;
        at += n;
        count -= n;
    }
    return true;
}

void* OpenFile(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) return nullptr;
    auto* handle = new Handle{file, nullptr, 0};
    if (tLoading && tLoading->path == path) handle->view = tLoading;
    return handle;
}

int ReadFile(void* buffer, fluid_long_long_t count, void* handle) {
    auto* h = static_cast<Handle*>(handle);
    if (count < 0) return FLUID_FAILED;
    auto* out = static_cast<uint8_t*>(buffer);
    bool ok =
        h->view ? ReadView(*h, out, size_t(count)) : ReadFileAt(h->file, h->at, out, size_t(count));
    if (!ok) return FLUID_FAILED;
    h->at += uint64_t(count);
    return FLUID_OK;
}

int SeekFile(void* handle, fluid_long_long_t offset, int origin) {
    auto* h = static_cast<Handle*>(handle);
    int64_t size;
    if (h->view) {
        size = int64_t(h->view->Size());
    } else {
        if (fseeko(h->file, 0, SEEK_END) != 0) return FLUID_FAILED;
        size = ftello(h->file);
    }
    const int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? int64_t(h->at) : size;
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return FLUID_FAILED;
    const int64_t at = base + offset;
    if (at < 0 || at > size) return FLUID_FAILED;
    h->at = uint64_t(at);
    return FLUID_OK;
}

fluid_long_long_t TellFile(void* handle) {
    return fluid_long_long_t(static_cast<Handle*>(handle)->at);
}

int CloseFile(void* handle) {
    auto* h = static_cast<Handle*>(handle);
    std::fclose(h->file);
    delete h;
    return FLUID_OK;
}

// The file's "pdta" list: where it starts and its nine tables; nothing for another layout.
std::optional<CTrimmedLoad::View> ReadTrimmedView(const std::string& path, const PresetSet& keep) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    uint8_t head[12];
    if (!ReadFileAt(file.get(), 0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "sfbk", 4) != 0)
        return {};
    const uint64_t end = 8 + uint64_t(U32(head + 4));
    for (uint64_t at = 12; at + 12 <= end;) {
        uint8_t chunk[12];
        if (!ReadFileAt(file.get(), at, chunk, 12)) return {};
        const uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "LIST", 4) == 0 && std::memcmp(chunk + 8, "pdta", 4) == 0) {
            if (size < 4 || size > MAX_TABLES_BYTES) return {};
            std::vector<uint8_t> body(size - 4);
            if (!ReadFileAt(file.get(), at + 12, body.data(), body.size())) return {};
            auto trimmed = TrimPresetTables(body, keep);
            if (!trimmed) return {};
            CTrimmedLoad::View view{path, at, {head, head + 12}, {chunk, chunk + 12}};
            Put32(&view.tables[4], trimmed->size() + 4);
            view.tables.insert(view.tables.end(), trimmed->begin(), trimmed->end());
            Put32(&view.head[4], view.Size() - 8);
            return view;
        }
        at += 8 + uint64_t(size) + (size & 1);
    }
    return {};
}

}  // namespace

fluid_sfloader_t* NewTrimmingLoader(fluid_settings_t* settings) {
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader)
        fluid_sfloader_set_callbacks(loader, OpenFile, ReadFile, SeekFile, TellFile, CloseFile);
    return loader;
}

CTrimmedLoad::CTrimmedLoad(const std::string& path, const PresetSet& keep)
    : view_(ReadTrimmedView(path, keep)) {
    if (view_) tLoading = &*view_;
}

CTrimmedLoad::~CTrimmedLoad() {
    if (view_) tLoading = nullptr;
}

}  // namespace velmo
