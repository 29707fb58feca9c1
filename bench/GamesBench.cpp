// Whether games leave anything behind: 50 games in a row in one game window, each ended at game
// over through the name and best-players dialogs, with the heap in use and the resident memory
// taken after each.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "fakes/GameFixture.h"
#include "scores/PlayerNameTemplate.h"

namespace velmo::bench {

namespace {

constexpr int GAMES = 50;
constexpr int FIRST_MEASURED = 3;  // the games before it fill the caches every game meets
constexpr int RSS_LAST = 20;

// A window that keeps none of what the fake one notes, so that only the game can grow.
class ForgetfulWindow : public test::FakeWindow {
  public:
    void Present(const Rect&) override {}
    void Forget() {
        messages.clear();
        dialogsRun.clear();
        fileRequests.clear();
    }
};

size_t HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

long ResidentKib() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kib = std::atol(line + 6);
    std::fclose(status);
    return kib;
}

// One game from New game to the idle picture after the table, its score entering first place;
// false when the two dialogs did not run.
bool PlayToGameOver(CGameDialog& game, ForgetfulWindow& window, test::FakeMedia& media,
                    int32_t score) {
    test::Handlers(game).OnCommand(ID_NEW_GAME);
    test::RecordsOf(game).state.score = score;
    window.dialogScripts.push_back([](CDialog&, test::FakeDialogHost& host) {
        host.Type(IDC_PLAYER_NAME, "Player");
        host.Click(IDOK);
    });
    window.dialogScripts.push_back([](CDialog&, test::FakeDialogHost& host) { host.Click(IDOK); });
    test::EndTheGame(game);
    bool bothDialogs = window.dialogsRun.size() == 2;
    window.Forget();
    media.sleeps.clear();
    media.commands.clear();
    media.sounds.clear();
    return bothDialogs && game.Records().state.gameIdle == 1;
}

void GamesInARow(benchmark::State& st) {
    for (auto _ : st) {
        std::filesystem::path from = std::filesystem::absolute(GameFolder());
        test::TempFolder folder;  // the game's own folder from here on
        std::filesystem::copy(from, folder.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::remove(folder / "velmot.dat");
        ForgetfulWindow window;
        test::FakeMedia media;
        auto game = std::make_unique<CGameDialog>(window, media);
        test::Handlers(game).OnInitDialog();
        std::vector<size_t> heap;
        std::vector<long> rss;
        for (int g = 1; g <= GAMES; ++g) {
            if (!PlayToGameOver(*game, window, media, 1000 * g))
                return st.SkipWithError("a game did not end through both dialogs");
            heap.push_back(HeapInUse());
            rss.push_back(ResidentKib());
        }
        st.counters["heap_growth_kib"] =
            (double(heap[GAMES - 1]) - double(heap[FIRST_MEASURED - 1])) / 1024;
        st.counters["rss_growth_kib"] = double(rss[RSS_LAST - 1] - rss[FIRST_MEASURED - 1]);
    }
}
BENCHMARK(GamesInARow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace velmo::bench
