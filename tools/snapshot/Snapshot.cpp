// velmo_snapshot GAMEFOLDER OUT.bmp [--start]: opens the game window headless in that game
// folder, optionally starts a game, and writes what the window shows as a 24-bit BMP, so the
// picture a skin makes can be looked at without a screen.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/GameCommands.h"
#include "app/GameDialog.h"
#include "platform/Dialog.h"
#include "platform/FileIo.h"

using namespace velmo;

namespace {

class NullWindow : public IWindow {
  public:
    void Present(const Rect&) override {}
    int MessageBox(const MessageBoxRequest& request) override {
        std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
        return request.buttons == MsgButtons::Ok ? IDOK : IDNO;
    }
    void PostQuitMessage(int) override { quit_ = true; }
    bool QuitRequested() const override { return quit_; }
    void SetTimer(unsigned) override {}
    void KillTimer() override {}
    int RunModal(CDialog&) override { return IDCANCEL; }
    FileDialogResult FileDialog(const FileDialogRequest&) override { return {}; }
    void ToggleFullScreen() override {}
    void ShowStatus(const std::string&) override {}
    bool JumpSeen() override { return true; }
    void RememberJumpSeen() override {}
    void OpenGameMenu() override {}
    bool ShowHelp() override { return false; }

  private:
    bool quit_ = false;
};

// A clock that only sleeps move, no sound and no music, and a fixed date so that the same
// folder always gives the same game.
class NullMedia : public IMedia {
  public:
    uint32_t TimeGetTime() override { return now_; }
    void Sleep(int ms) override { now_ += uint32_t(ms); }
    int SendCommand(const std::string&) override { return 1; }
    void PlaySoundAsync(const std::string&) override {}
    int64_t CalendarSeconds() override { return 1'700'000'000; }

  private:
    uint32_t now_ = 1000;
};

void Put(Bytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

Bytes Bmp24(const CBackBuffer& buffer, int width, int height) {
    uint32_t stride = (uint32_t(width) * 3 + 3) / 4 * 4;
    Bytes b = {'B', 'M'};
    Put(b, 54 + stride * uint32_t(height), 4);
    Put(b, 0, 4);
    Put(b, 54, 4);
    Put(b, 40, 4);
    Put(b, uint32_t(width), 4);
    Put(b, uint32_t(height), 4);
    Put(b, 1, 2);
    Put(b, 24, 2);
    b.resize(b.size() + 24, 0);  // compression to biClrImportant
    for (int y = height - 1; y >= 0; --y) {
        size_t start = b.size();
        for (int x = 0; x < width; ++x) Put(b, buffer.At(x, y), 3);  // B, G, R
        b.resize(start + stride, 0);
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    bool start = argc == 4 && std::strcmp(argv[3], "--start") == 0;
    if (argc != 3 && !start) {
        std::fprintf(stderr, "usage: velmo_snapshot GAMEFOLDER OUT.bmp [--start]\n");
        return 2;
    }
    std::string out = argv[2];
    if (!out.empty() && out[0] != '/') {
        char* cwd = ::getcwd(nullptr, 0);
        if (cwd) out = std::string(cwd) + "/" + out;
        std::free(cwd);
    }
    if (::chdir(argv[1]) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    NullWindow window;
    NullMedia media;
    CGameDialog game(window, media);
    IGameHandlers& handlers = game;
    handlers.OnInitDialog();
    if (start) handlers.OnCommand(ID_NEW_GAME);
    handlers.OnPaint();
    const Layout& layout = game.Records().layout;
    if (!SaveFile(out, Bmp24(*handlers.BackBuffer(), layout.windowWidth, layout.windowHeight))) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 2;
    }
    return window.QuitRequested() ? 1 : 0;
}
