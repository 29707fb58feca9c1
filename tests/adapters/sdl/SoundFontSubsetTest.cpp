// A sound font's tables trimmed to a tune's presets: on hand-made tables byte for byte, and
// through the synthesizer's own loader on the game's sound font.
#include "adapters/sdl/SoundFontSubset.h"

#include <gtest/gtest.h>

#include <string>

#include "adapters/sdl/SdlMedia.h"

using namespace velmo;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as a sound font stores its numbers: 0x3C00 becomes 00 3C.
std::string U16(unsigned v) {
    return {char(v & 0xFF), char(v >> 8)};
}
std::string U32(unsigned v) {
    return U16(v & 0xFFFF) + U16(v >> 16);
}
// The name must not be longer than the field, or the subtraction wraps round and the string
// constructor throws.
std::string Name(const std::string& name, size_t size) {
    return name + std::string(size - name.size(), '\0');
}
// name, program, bank, first zone; library, genre and morphology marked so a copy shows
std::string Phdr(const std::string& name, unsigned program, unsigned bank, unsigned bag) {
    // 38 bytes in all, with the first zone at offset 24; the malformed cases below patch by these
    // offsets. Program comes before bank here, while a PresetSet pair is bank first.
    return Name(name, 20) + U16(program) + U16(bank) + U16(bag) + U32(1) + U32(2) + U32(3);
}
// 22 bytes, with the first zone at offset 20.
std::string Inst(const std::string& name, unsigned bag) {
    return Name(name, 20) + U16(bag);
}
// As a bag, the numbers of the zone's first generator and first modulator; as a generator, its
// kind and its amount. A zone ends where the next bag begins, so each table needs a closing
// record.
std::string Pair(unsigned a, unsigned b) {
    return U16(a) + U16(b);
}  // a bag or a generator
// The id and size take 8 bytes, which is why the offsets into a table's records below add 8.
std::string Table(const std::string& id, const std::string& records) {
    return id + U32(unsigned(records.size())) + records;
}
Bytes ToBytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// The all-zero records close the modulator and generator tables. MOD is filled with a visible byte
// so that keeping or dropping it shows in the comparison.
const std::string MOD = std::string(10, '\x11'), NO_MOD(10, '\0'), NO_GEN(4, '\0');
const std::string SAMPLES = std::string(46, 'a') + std::string(46, 'b') + Name("EOS", 46);
// Generator numbers of the SoundFont format. The amount of INSTRUMENT is an index into "inst" and
// that of SAMPLE one into "shdr", so dropping instruments means renumbering the first, while the
// second holds as long as "shdr" stays whole.
constexpr unsigned INSTRUMENT = 41, SAMPLE = 53, KEY_RANGE = 43, ATTENUATION = 48;

// Three presets: "A" 0:0 and "C" 128:0 on instrument "Y"; "B" 0:5, with a global zone and a
// modulator, on instrument "X".
const Bytes TABLES =
    ToBytes(Table("phdr", Phdr("A", 0, 0, 0) + Phdr("B", 5, 0, 1) + Phdr("C", 0, 128, 3) +
                              Phdr("EOP", 0, 0, 4)) +
            Table("pbag", Pair(0, 0) + Pair(1, 0) + Pair(2, 1) + Pair(4, 1) + Pair(5, 1)) +
            Table("pmod", MOD + NO_MOD) +
            Table("pgen", Pair(INSTRUMENT, 1) + Pair(ATTENUATION, 7) + Pair(KEY_RANGE, 0x3C00) +
                              Pair(INSTRUMENT, 0) + Pair(INSTRUMENT, 1) + NO_GEN) +
            Table("inst", Inst("X", 0) + Inst("Y", 1) + Inst("EOI", 2)) +
            Table("ibag", Pair(0, 0) + Pair(1, 0) + Pair(2, 0)) + Table("imod", NO_MOD) +
            Table("igen", Pair(SAMPLE, 0) + Pair(SAMPLE, 1) + NO_GEN) + Table("shdr", SAMPLES));

}  // namespace

// Compares whole tables, so the closing records and the renumbered indexes are checked along with
// what was kept.
TEST(SoundFontSubsetTest, KeepsOnlyThePresetsAskedForAndTheirInstruments) {
    struct Case {
        const char* what;
        PresetSet keep;
        std::string expected;
    };
    // In the first case B owns bags 1 and 2, whose generators start at 1 and 2 and end at 4.
    // Counted from B's own start these become 0, 1 and 3, and its modulator stays with the first
    // zone. In the second, A and C both point at instrument 1, which becomes 0 in both, while its
    // sample number stays 1; {3, 3} names no preset in the tables and adds nothing.
    const Case cases[] = {
        {"one preset: its global zone, modulator and instrument, renumbered from 0",
         {{0, 5}},
         Table("phdr", Phdr("B", 5, 0, 0) + Phdr("EOP", 0, 0, 2)) +
             Table("pbag", Pair(0, 0) + Pair(1, 1) + Pair(3, 1)) + Table("pmod", MOD + NO_MOD) +
             Table("pgen",
                   Pair(ATTENUATION, 7) + Pair(KEY_RANGE, 0x3C00) + Pair(INSTRUMENT, 0) + NO_GEN) +
             Table("inst", Inst("X", 0) + Inst("EOI", 1)) + Table("ibag", Pair(0, 0) + Pair(1, 0)) +
             Table("imod", NO_MOD) + Table("igen", Pair(SAMPLE, 0) + NO_GEN) +
             Table("shdr", SAMPLES)},
        {"two presets sharing an instrument keep it once; its sample number holds",
         {{0, 0}, {128, 0}, {3, 3}},
         Table("phdr", Phdr("A", 0, 0, 0) + Phdr("C", 0, 128, 1) + Phdr("EOP", 0, 0, 2)) +
             Table("pbag", Pair(0, 0) + Pair(1, 0) + Pair(2, 0)) + Table("pmod", NO_MOD) +
             Table("pgen", Pair(INSTRUMENT, 0) + Pair(INSTRUMENT, 0) + NO_GEN) +
             Table("inst", Inst("Y", 0) + Inst("EOI", 1)) + Table("ibag", Pair(0, 0) + Pair(1, 0)) +
             Table("imod", NO_MOD) + Table("igen", Pair(SAMPLE, 1) + NO_GEN) +
             Table("shdr", SAMPLES)},
    };
    for (const Case& c : cases) {
        auto trimmed = TrimPresetTables(TABLES, c.keep);
        ASSERT_TRUE(trimmed) << c.what;
        EXPECT_EQ(*trimmed, ToBytes(c.expected)) << c.what;
    }
}

TEST(SoundFontSubsetTest, MalformedTablesAreNotTrimmed) {
    std::string tables(TABLES.begin(), TABLES.end());
    // Overwrites bytes in a fresh copy, so the length stays the same and no damage carries over to
    // the next case.
    auto with = [&](size_t at, const std::string& bytes) {
        std::string changed = tables;
        changed.replace(at, bytes.size(), bytes);
        return ToBytes(changed);
    };
    // "phdr" is the first table, so its records start right after its own 8-byte head.
    const size_t pgen = tables.find("pgen") + 8, phdr = 8, inst = tables.find("inst") + 8;
    // Each case breaks one rule. 37 is no multiple of the 38-byte preset record; instrument 2 is
    // the closing record, as only 0 and 1 are real; B's first zone becomes 4 while C's stays 3;
    // and Y's first zone becomes 9 where "ibag" has three records.
    const std::pair<const char*, Bytes> cases[] = {
        {"a table missing", ToBytes(tables.substr(0, tables.find("shdr")))},
        {"a ragged table", with(4, U32(37))},
        {"an instrument past the last", with(pgen + 2, U16(2))},
        {"zones going backwards", with(phdr + 38 + 24, U16(4))},
        {"an instrument's zones past the last", with(inst + 22 + 20, U16(9))},
    };
    for (const auto& [what, body] : cases)
        EXPECT_FALSE(TrimPresetTables(body, {{0, 5}, {0, 0}})) << what;
}

TEST(SoundFontSubsetTest, ReachableAreEveryBankWithEveryProgramAndTheDefaults) {
    // With no presets given, program 0 in bank 0 and in the drum bank are still there.
    EXPECT_EQ(ReachablePresets({}), (PresetSet{{0, 0}, {128, 0}}));
    // Banks 0, 8 and 128 crossed with programs 0, 3 and 16 make nine presets, though only two were
    // passed in.
    EXPECT_EQ(
        ReachablePresets({{8, 3}, {128, 16}}),
        (PresetSet{
            {0, 0}, {0, 3}, {0, 16}, {8, 0}, {8, 3}, {8, 16}, {128, 0}, {128, 3}, {128, 16}}));
}

TEST(SoundFontSubsetTest, AFontGrowsOnlyForATuneThatReachesMore) {
    const PresetSet firstTune{{0, 48}};
    // Holds {0, 0}, {0, 48}, {128, 0} and {128, 48}.
    const PresetSet held = ReachablePresets(firstTune);
    struct Case {
        PresetSet held, tune;
        // Empty when the held presets already cover the tune, so nothing has to be loaded.
        std::optional<PresetSet> grown;
    } cases[] = {
        {{}, firstTune, held},
        {held, firstTune, std::nullopt},
        {held, {{128, 0}, {0, 0}}, std::nullopt},  // the defaults are always held
        {held, {{0, 40}}, PresetSet{{0, 0}, {0, 40}, {0, 48}, {128, 0}, {128, 40}, {128, 48}}},
    };
    for (const Case& c : cases) EXPECT_EQ(GrownTables(c.held, c.tune), c.grown);
}

// The synthesizer loads the trimmed tables while a load asks for them, and reads the samples
// and any later load from the file as it is.
TEST(SoundFontSubsetTest, TheSynthesizerSeesTheTrimmedTablesOfTheFileItself) {
    fluid_settings_t* settings = new_fluid_settings();
    // With this on, FluidSynth reads a preset's samples only when it is selected or pinned, so the
    // pin below is what tests sample reading.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* synth = new_fluid_synth(settings);
    // FluidSynth asks the loader added last first, so this one sees each load before the default
    // one. The synthesizer owns it from here and frees it.
    fluid_synth_add_sfloader(synth, NewTrimmingLoader(settings));
    // Collects bank and program, in the order PresetSet uses, from what the synthesizer itself
    // lists for a loaded font.
    auto presets = [&](int font) {
        PresetSet found;
        fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth, font);
        fluid_sfont_iteration_start(sfont);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(sfont))
            found.emplace(fluid_preset_get_banknum(p), fluid_preset_get_num(p));
        return found;
    };
    // {7, 7} is asked for but not in the font, so it is absent from the presets expected below.
    const PresetSet keep{{0, 0}, {0, 48}, {128, 0}, {7, 7}};
    auto view = CSoundFontView::Read(CHeldFile::Open(DEFAULT_SOUND_FONT), &keep);
    ASSERT_TRUE(view);
    const int trimmed = fluid_synth_sfload(synth, view->Name().c_str(), 1);
    ASSERT_NE(trimmed, FLUID_FAILED);
    EXPECT_EQ(presets(trimmed), (PresetSet{{0, 0}, {0, 48}, {128, 0}}));
    // Succeeds only if the sample numbers in the trimmed tables still lead to sample data in the
    // file.
    EXPECT_EQ(fluid_synth_pin_preset(synth, trimmed, 0, 48), FLUID_OK);  // its samples read
    // The view is still alive here, yet a load by the plain path must get the full tables: more
    // than 128 presets against the three above.
    const int whole = fluid_synth_sfload(synth, DEFAULT_SOUND_FONT, 0);
    ASSERT_NE(whole, FLUID_FAILED);
    EXPECT_GT(presets(whole).size(), 128u);
    // The synthesizer goes first, since it uses the settings until it is deleted.
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}
