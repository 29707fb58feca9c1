// The sound font as the synthesizer sees it for the tunes: the file's sample data and offsets
// untouched, but preset and instrument tables holding only what the tunes can reach.
// The whole font's tables cost megabytes of heap once parsed; a tune uses a score of presets.
#pragma once

#include <fluidsynth.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "adapters/sdl/HeldFile.h"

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

// The synthesizer's own loader, reading only the fonts of CSoundFontView by their names: add it
// to the synthesizer before the default one.
fluid_sfloader_t* NewTrimmingLoader(fluid_settings_t* settings);

// One load of the sound font as the synthesizer sees it, under a name of its own for as long as
// it lives: everything but the sample data held in memory as it was read at the start (the
// tables trimmed to `keep`, or whole where they cannot be trimmed), the samples read through
// the held file when the synthesizer asks for them. The synthesizer opens the font again for
// every preset whose samples it loads; that open then reads nothing from the disk, so a file
// changed under the descriptor can fail only the read of a sample, which the synthesizer
// answers by leaving that sample silent.
class CSoundFontView : public std::enable_shared_from_this<CSoundFontView> {
  public:
    // Nothing when the file reads as no sound font.
    static std::shared_ptr<CSoundFontView> Read(std::shared_ptr<CHeldFile> file,
                                                const PresetSet* keep);
    ~CSoundFontView();
    CSoundFontView(const CSoundFontView&) = delete;
    CSoundFontView& operator=(const CSoundFontView&) = delete;

    // What to hand fluid_synth_sfload: no path that opens.
    const std::string& Name() const { return name_; }
    uint64_t Size() const { return size_; }
    bool Read(uint64_t at, uint8_t* out, size_t count) const;
    // A read of the file failed since the load: some samples of the font may be silent.
    bool ReadFailed() const { return failed_; }

    // A stretch of the view: bytes held, or (when `held` is empty) the file's own from `at`.
    struct Part {
        uint64_t at = 0, size = 0;
        std::vector<uint8_t> held;
    };

  private:
    CSoundFontView(std::shared_ptr<CHeldFile> file, std::vector<Part> parts);

    std::shared_ptr<CHeldFile> file_;
    std::vector<Part> parts_;
    uint64_t size_ = 0;
    std::string name_;
    mutable std::atomic<bool> failed_{false};
};

}  // namespace velmo
