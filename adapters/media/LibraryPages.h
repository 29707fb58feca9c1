// The pages that loading the audio libraries touched once. The dynamic loader searches the
// symbol tables of some sixty libraries that SDL and FluidSynth bring, and their start-up code
// runs once; megabytes of their files stay mapped in the program for nothing. Once they are
// loaded and started, the pages of their code and read-only data are given back: what the sound
// then runs comes back from the page cache at its first touch, and the program holds only that.
#pragma once

#include <cstdint>
#include <set>

namespace velmo {

class CLibraryPages {
  public:
    // The libraries loaded so far are left alone: the game's own use them.
    CLibraryPages();

    // A library has been loaded since the last release (or since the start).
    bool Grown() const;
    // Gives back the resident pages of the segments no one may write of every library loaded
    // since the start; returns the bytes of those segments.
    uint64_t Release();

  private:
    std::set<uintptr_t> before_;  // where each library loaded at the start lies
    uint64_t loads_ = 0;          // the loader's count of loads at the last release
};

}  // namespace velmo
