/*
 * Shows a sound font to FluidSynth as a file with fewer presets: the sample data is read from the
 * held file on demand, the rest lies in memory. CSoundFontView::Read finds the chunks, trims the
 * tables, lays the parts end to end and registers the view under a name of its own. The loader's
 * callbacks find the view by that name and read through it. The view must be alive when its name
 * is opened; from then on the open handle keeps it so. The registry of names is shared and guarded
 * by its mutex.
 */
#include "adapters/sdl/SoundFontSubset.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "adapters/sdl/MidiPresets.h"

namespace velmo {

namespace {

// Record sizes of the nine tables, in the order the list holds them.
constexpr const char* TABLE_IDS[] = {"phdr", "pbag", "pmod", "pgen", "inst",
                                     "ibag", "imod", "igen", "shdr"};
constexpr size_t TABLE_RECORD[] = {38, 4, 10, 4, 22, 4, 10, 4, 46};
// Close counts on this order: bags follow their headers, modulators come one after the bags and
// generators two after.
enum Table { PHDR, PBAG, PMOD, PGEN, INST, IBAG, IMOD, IGEN, SHDR, TABLE_COUNT };
constexpr uint16_t GEN_INSTRUMENT = 41;
// Bounds the memory that a size field read from the file can make ReadLayout allocate.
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
        // The position never passes the end of the body, so the subtraction cannot wrap.
        if (body.size() - at < 8 || std::memcmp(&body[at], TABLE_IDS[t], 4) != 0) return {};
        const size_t size = U32(&body[at + 4]), record = TABLE_RECORD[t];
        at += 8;
        // One record at least, the terminal one, must be there: later code calls back() and looks
        // one record ahead. A "phdr" of 76 bytes holds one preset and the terminal record.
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
    // The limit counts the terminal record, so an index that points at it passes: that is where
    // the last header or zone ends.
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
        // A zone ends where the next one starts: starts of 10 and 14 mean generators 10 to 13.
        // Reading bag b + 1 is in range because the callers have checked bagLast against the old
        // bags' length.
        auto gen0 = Index(z.oldBags, b, 0, z.oldGens.size());
        auto gen1 = Index(z.oldBags, b + 1, 0, z.oldGens.size());
        auto mod0 = Index(z.oldBags, b, 2, z.oldMods.size());
        auto mod1 = Index(z.oldBags, b + 1, 2, z.oldMods.size());
        if (!gen0 || !gen1 || !mod0 || !mod1 || *gen1 < *gen0 || *mod1 < *mod0) return false;
        Record bag = z.oldBags[b];
        // Taken before the zone's own records are added, so the bag points at the first of its
        // copies: with 120 generators already out, it gets 120, whatever it held before.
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
    // Must run after all zones are copied. Each terminal index is the count of real records in the
    // table it points into, so it is taken before that table gets its own terminal record; hence
    // headers, then bags, then the rest. With two preset zones out, the last "phdr" record gets 2.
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
        // Every record length is even, so no chunk here needs a padding byte.
        const size_t size = tables[size_t(t)].size() * TABLE_RECORD[t];
        body.insert(body.end(), TABLE_IDS[t], TABLE_IDS[t] + 4);
        body.resize(body.size() + 4);
        Put32(&body[body.size() - 4], size);
        for (const Record& r : tables[size_t(t)]) body.insert(body.end(), r.begin(), r.end());
    }
    return body;
}

}  // namespace

// Crosses each bank with each program, bank 0, the drum bank and program 0 included whatever the
// tune asks for. A tune with only (8, 5) gives banks 0, 8 and 128 with programs 0 and 5, six
// pairs.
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

// Gives nothing when the held set already covers the tune; otherwise the union of both, so presets
// held before are not lost. std::includes needs both sets in the same sorted order.
std::optional<PresetSet> GrownTables(const PresetSet& held, const PresetSet& tunePresets) {
    PresetSet tables = ReachablePresets(tunePresets);
    if (std::includes(held.begin(), held.end(), tables.begin(), tables.end())) return {};
    tables.insert(held.begin(), held.end());
    return tables;
}

// Copies the kept presets first, noting which instruments they name, then those instruments.
// Malformed tables give nothing, and CSoundFontView::Read then falls back to the whole tables.
std::optional<std::vector<uint8_t>> TrimPresetTables(const std::vector<uint8_t>& body,
                                                     const PresetSet& keep) {
    auto split = SplitTables(body);
    if (!split) return {};
    const std::vector<Records>& in = *split;
    std::vector<Records> out(TABLE_COUNT);
    // The sample headers stay complete, so the sample numbers in the instruments' generators hold
    // without remapping.
    out[SHDR] = in[SHDR];
    std::map<size_t, size_t> instruments;  // old index -> new, in the order presets use them
    std::vector<size_t> order;
    // Numbers instruments by first use: generators naming 57, 3 and 57 get 0, 1 and 0.
    auto useInstrument = [&](Record& gen) {
        if (U16(&gen[0]) != GEN_INSTRUMENT) return true;
        const size_t old = U16(&gen[2]);
        // The last record is the terminal one and no instrument: of four records, only 0 to 2 may
        // be named.
        if (old + 1 >= in[INST].size()) return false;
        auto [it, added] = instruments.emplace(old, order.size());
        if (added) order.push_back(old);
        Put16(&gen[2], it->second);
        return true;
    };
    // These refer to elements of out, which must not be resized from here on; only the tables
    // inside it grow.
    const Zones presetZones{out[PBAG], out[PGEN], out[PMOD], in[PBAG], in[PGEN], in[PMOD]};
    for (size_t p = 0; p + 1 < in[PHDR].size(); ++p) {
        const Record& header = in[PHDR][p];
        // Checked before the preset is looked up, so a bad index in a preset that would be dropped
        // also ends the trim.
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
    // Appending in this order puts each instrument at the index already written into the presets'
    // generators.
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

// Every view alive, by its name, for the loader's callbacks, which get nothing but the name.
struct Views {
    std::mutex mutex;
    // Weak, so that the registry keeps no font alive.
    std::map<std::string, std::weak_ptr<CSoundFontView>> byName;
    uint64_t made = 0;
};

// Never destroyed: an audio thread that the program's end left behind may still look it up.
Views& LiveViews() {
    static auto* views = new Views;
    return *views;
}

// A font the loader opened and where it reads in it.
struct Handle {
    std::shared_ptr<const CSoundFontView> view;
    uint64_t at = 0;
};

void* OpenFile(const char* name) {
    Views& views = LiveViews();
    std::lock_guard lock(views.mutex);
    auto found = views.byName.find(name);
    if (found == views.byName.end()) return nullptr;
    // Null when the last owner has gone but the destructor still waits for the mutex to remove the
    // name.
    std::shared_ptr<CSoundFontView> view = found->second.lock();
    return view ? new Handle{std::move(view), 0} : nullptr;
}

int ReadFile(void* buffer, fluid_long_long_t count, void* handle) {
    auto* h = static_cast<Handle*>(handle);
    if (count < 0 || !h->view->Read(h->at, static_cast<uint8_t*>(buffer), size_t(count)))
        return FLUID_FAILED;
    // Moves only after a complete read; a failed one leaves the position where it was.
    h->at += uint64_t(count);
    return FLUID_OK;
}

int SeekFile(void* handle, fluid_long_long_t offset, int origin) {
    auto* h = static_cast<Handle*>(handle);
    const auto size = int64_t(h->view->Size());
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END) return FLUID_FAILED;
    const int64_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? int64_t(h->at) : size;
    const int64_t at = base + offset;
    // The end itself is allowed: in 1000 bytes, SEEK_END with -4 gives 996 and with 0 gives 1000,
    // while 1 fails.
    if (at < 0 || at > size) return FLUID_FAILED;
    h->at = uint64_t(at);
    return FLUID_OK;
}

fluid_long_long_t TellFile(void* handle) {
    return fluid_long_long_t(static_cast<Handle*>(handle)->at);
}

int CloseFile(void* handle) {
    // May drop the last share of the view, whose destructor locks the registry, so the mutex must
    // not be held here.
    delete static_cast<Handle*>(handle);
    return FLUID_OK;
}

struct Range {
    uint64_t at, size;
};

struct Layout {
    std::vector<Range> samples;   // the "smpl" data, and the "sm24" data where there is one
    uint64_t tablesAt = 0;        // where the "pdta" list starts
    std::vector<uint8_t> tables;  // its body
};

// Where the sample data and the tables lie; nothing for another layout.
std::optional<Layout> ReadLayout(CHeldFile& file) {
    uint8_t head[12];
    if (!file.ReadAt(0, head, 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "sfbk", 4) != 0)
        return {};
    // The size field does not count the 8 bytes of the id and itself.
    const uint64_t end = 8 + uint64_t(U32(head + 4));
    Layout layout;
    for (uint64_t at = 12; at + 12 <= end;) {
        uint8_t chunk[12];
        if (!file.ReadAt(at, chunk, 12)) return {};
        const uint32_t size = U32(chunk + 4);
        const bool list = std::memcmp(chunk, "LIST", 4) == 0;
        if (list && std::memcmp(chunk + 8, "sdta", 4) == 0) {
            // A list at 1000 with size 5000 has its chunks from 1012, after the list type, up to
            // 6008.
            for (uint64_t sub = at + 12; sub + 8 <= at + 8 + uint64_t(size);) {
                uint8_t header[8];
                if (!file.ReadAt(sub, header, 8)) return {};
                const uint32_t bytes = U32(header + 4);
                if (std::memcmp(header, "smpl", 4) == 0 || std::memcmp(header, "sm24", 4) == 0)
                    layout.samples.push_back({sub + 8, bytes});
                // RIFF pads chunks to even length: 7 bytes of data advance by 16.
                sub += 8 + uint64_t(bytes) + (bytes & 1);
            }
        } else if (list && std::memcmp(chunk + 8, "pdta", 4) == 0) {
            // The size includes the 4 bytes of the list type, and the sample data must have come
            // before the tables.
            if (size < 4 || size > MAX_TABLES_BYTES || layout.samples.empty()) return {};
            layout.tablesAt = at;
            layout.tables.resize(size - 4);
            if (!file.ReadAt(at + 12, layout.tables.data(), layout.tables.size())) return {};
            for (const Range& r : layout.samples)
                if (r.at > at || r.size > at - r.at) return {};
            return layout;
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

// The parts: the bytes up to the tables held but for the sample data, then the tables.
std::shared_ptr<CSoundFontView> CSoundFontView::Read(std::shared_ptr<CHeldFile> file,
                                                     const PresetSet* keep) {
    if (!file) return nullptr;
    std::optional<Layout> layout = ReadLayout(*file);
    if (!layout) return nullptr;
    std::vector<Part> parts;
    // Up to the tables an offset in the view equals the offset in the file, so sample reads need
    // no translation.
    uint64_t at = 0;
    // Adds the bytes from the current position up to the given one as a part in memory; an empty
    // gap adds none and succeeds.
    auto hold = [&](uint64_t until) {
        if (until <= at) return true;
        Part part{at, until - at, std::vector<uint8_t>(until - at)};
        if (!file->ReadAt(at, part.held.data(), part.held.size())) return false;
        parts.push_back(std::move(part));
        at = until;
        return true;
    };
    std::sort(layout->samples.begin(), layout->samples.end(),
              [](const Range& a, const Range& b) { return a.at < b.at; });
    for (const Range& r : layout->samples) {
        // After the sort, a range that starts before the current position overlaps the one before
        // it.
        if (r.at < at || !hold(r.at)) return nullptr;
        // The empty buffer marks a part that is read from the file.
        parts.push_back({r.at, r.size, {}});
        at = r.at + r.size;
    }
    if (!hold(layout->tablesAt)) return nullptr;
    std::optional<std::vector<uint8_t>> trimmed;
    if (keep) trimmed = TrimPresetTables(layout->tables, *keep);
    const std::vector<uint8_t>& body = trimmed ? *trimmed : layout->tables;
    Part tables{at, 12 + body.size(), {'L', 'I', 'S', 'T', 0, 0, 0, 0, 'p', 'd', 't', 'a'}};
    Put32(&tables.held[4], body.size() + 4);
    tables.held.insert(tables.held.end(), body.begin(), body.end());
    const uint64_t size = at + tables.size;
    parts.push_back(std::move(tables));
    if (parts.front().held.size() < 8) return nullptr;
    // The whole may have become shorter, so the RIFF size is written anew: a view of 5000 bytes
    // gets 4992.
    Put32(&parts.front().held[4], size - 8);
    std::shared_ptr<CSoundFontView> view(new CSoundFontView(std::move(file), std::move(parts)));
    Views& views = LiveViews();
    std::lock_guard lock(views.mutex);
    // The counter keeps a name from being used twice, and no real file can have it, as /dev/null
    // is not a directory.
    view->name_ = "/dev/null/velmo-sound-font-" + std::to_string(++views.made);
    views.byName.emplace(view->name_, view);
    return view;
}

// The parts must be in order, without gaps and at least one, since the last one's end gives the
// size.
CSoundFontView::CSoundFontView(std::shared_ptr<CHeldFile> file, std::vector<Part> parts)
    : file_(std::move(file)),
      parts_(std::move(parts)),
      size_(parts_.back().at + parts_.back().size) {}

CSoundFontView::~CSoundFontView() {
    Views& views = LiveViews();
    std::lock_guard lock(views.mutex);
    views.byName.erase(name_);
}

bool CSoundFontView::Read(uint64_t at, uint8_t* out, size_t count) const {
    // Testing the count first keeps the subtraction from wrapping.
    if (count > size_ || at > size_ - count) return false;
    // Finds the first part that starts after the position; the one before it holds the position
    // and exists because the parts begin at 0.
    auto part = std::upper_bound(parts_.begin(), parts_.end(), at,
                                 [](uint64_t a, const Part& p) { return a < p.at; });
    for (--part; count > 0; ++part) {
        const uint64_t from = at - part->at;
        // A read may cross parts: with parts at 0, 100 and 900, 20 bytes from 890 take 10 from the
        // second and 10 from the third.
        const size_t n = size_t(std::min<uint64_t>(count, part->size - from));
        if (!part->held.empty()) {
            std::memcpy(out, &part->held[from], n);
        } else if (!file_->ReadAt(at, out, n)) {
            // Marks a failure of the file itself; a request outside the view returns false above
            // without it.
            failed_ = true;
            return false;
        }
        out += n;
        at += n;
        count -= n;
    }
    return true;
}

}  // namespace velmo
