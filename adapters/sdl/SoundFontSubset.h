// The sound font as the synthesizer sees it for one tune: the file itself, sample data and
// offsets untouched, but preset and instrument tables holding only what the tune can reach.
// The whole font's tables cost megabytes of heap once parsed; a tune uses a score of presets.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

using PresetSet = std::set<std::pair<int, int>>;  // (bank, program)

// What a tune with these program changes can reach: every bank it selects, bank 0 and the
// drum bank, each with every program it names, and the defaults the synthesizer falls back on
// (0:0 and the drum kit 128:0). A program change to a preset the font lacks finds the same
// fallback in the trimmed tables as in the whole font.
PresetSet ReachablePresets(const PresetSet& tunePresets);

// The tables a font must hold for a tune, given those the synthesizer's font holds: nothing when
// they serve it, else both, so that once each tune has played no font is loaded again.
std::optional<PresetSet> GrownTables(const PresetSet& held, const PresetSet& tunePresets);

// The body of a sound font's "pdta" list (its nine tables) keeping only the presets in `keep`
// and the instruments they use; the sample headers stay whole, so the instruments' sample
// numbers hold. Nothing when the tables are malformed.
std::optional<std::vector<uint8_t>> TrimPresetTables(const std::vector<uint8_t>& body,
                                                     const PresetSet& keep);

// The synthesizer's own loader, reading files through CTrimmedLoad: add it to the synthesizer
// before the default one.
fluid_sfloader_t* NewTrimmingLoader(fluid_settings_t* settings);

// While one lives, loading `path` on this thread through the trimming loader sees the trimmed
// tables. Every other read, as the synthesizer's later reads of sample data, sees the file as
// it is. A file whose tables cannot be trimmed loads whole.
class CTrimmedLoad {
  public:
    CTrimmedLoad(const std::string& path, const PresetSet& keep);
    ~CTrimmedLoad();
    CTrimmedLoad(const CTrimmedLoad&) = delete;
    CTrimmedLoad& operator=(const CTrimmedLoad&) = delete;

    struct View {
        std::string path;
        uint64_t tablesAt = 0;        // where the "pdta" list starts in the file
        std::vector<uint8_t> head;    // the RIFF header, its size the trimmed file's
        std::vector<uint8_t> tables;  // the trimmed "pdta" list, header included
        uint64_t Size() const { return tablesAt + tables.size(); }
    };

  private:
    std::optional<View> view_;
};

}  // namespace velmo
