#include "scores/BestPlayersDialog.h"

#include "platform/Blitter.h"
#include "platform/Color.h"
#include "platform/Translate.h"
#include "scores/BestPlayersFile.h"
#include "scores/BestPlayersTemplate.h"
#include "settings/GameOptions.h"
#include "skins/DibImage.h"
#include "skins/LargerArt.h"
#include "skins/SkinElements.h"

namespace velmo {

namespace {

constexpr int PICTURE_X = 15, PICTURE_Y = 13;
constexpr int PICTURE_WIDTH = SKIN_ELEMENTS[TABLE_ELEMENT].width;
constexpr int PICTURE_HEIGHT = SKIN_ELEMENTS[TABLE_ELEMENT].height;
constexpr int PICTURE_BITMAP_WIDTH = 128, PICTURE_BITMAP_HEIGHT = 365;

// Each row is drawn light first, then dark this far right and down: a light rim at its upper left.
// The rims were chosen for a face darker than the lightest of them, as this one.
constexpr int SHADOW_OFFSET = 2;
constexpr Pixel TABLE_FACE = Rgb(192, 192, 192);
constexpr int FIRST_ROW_Y = 68, ROW_STEP = 21;
// The ranks end a little before the names, so that "10." in a face as wide as the table's
// keeps clear of its name; the dots line up.
constexpr int RANK_END_X = 170;
constexpr int NAME_X = 173;
// Numbers end under the right end of their heading, as a table's figures line up.
constexpr int SCORE_END_X = 327, BEST_SHOT_END_X = 386;

const char* const PLACE_MESSAGES[PLACE_COUNT + 1] = {
    TrNoop("CONGRATULATIONS !!! You are first !"),
    TrNoop("CONGRATULATIONS !!! You are second !"),
    TrNoop("CONGRATULATIONS !!! You are third !"),
    TrNoop("CONGRATULATIONS !!! You are fourth !"),
    TrNoop("CONGRATULATIONS !!! You are fifth !"),
    TrNoop("CONGRATULATIONS !!! You are sixth !"),
    TrNoop("CONGRATULATIONS !!! You are seventh !"),
    TrNoop("CONGRATULATIONS !!! You are eighth !"),
    TrNoop("CONGRATULATIONS !!! You are ninth !"),
    TrNoop("CONGRATULATIONS !!! You are tenth !"),
    TrNoop("UNFORTUNATELY !!! You dont get the table !"),
};

const char* const LEVEL_TEXTS[TABLE_COUNT] = {
    TrNoop("Easy difficulty"), TrNoop("Normal difficulty"), TrNoop("Hard difficulty")};

struct PlaceColors {
    Pixel light, dark;
};

PlaceColors ColorsOfPlace(int place) {
    switch (place) {
        case 0:
            return {Rgb(255, 255, 255), Rgb(0, 0, 0)};
        case 1:
            return {Rgb(225, 225, 225), Rgb(50, 50, 50)};
        case 2:
            return {Rgb(200, 200, 200), Rgb(70, 70, 70)};
        default:  // dark enough to read at 4.5:1 on the face and on its own rim
            return {Rgb(180, 180, 180), Rgb(70, 70, 70)};
    }
}

// Numbers are shown as unsigned, as the table has always shown them.
std::string Unsigned(int32_t value) {
    return std::to_string(uint32_t(value));
}

// The band of the rows, from the frame's left edge to the last number's shadow.
constexpr Rect ROWS_RECT = {144, FIRST_ROW_Y, BEST_SHOT_END_X + SHADOW_OFFSET - 144,
                            PLACE_COUNT* ROW_STEP};

const FontSpec& TableFont() {
    static const FontSpec font{18, 950, "Arial"};
    return font;
}

}  // namespace

CBestPlayersDialog::CBestPlayersDialog() : CDialog(BestPlayersTemplate()) {}

bool CBestPlayersDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    Host().SetFaceColor(TABLE_FACE);
    LoadPicture();
    if (LoadTables(gameFolder, tables) == 0) {
        ReportFileError();
        return true;
    }
    if (newLevel == 0) {
        message = Tr("Let's try to take first place !");
        shownLevel = DIFFICULTY_EASY;
    } else if (PlaceNewResult()) {
        shownLevel = newLevel;
    }
    DescribeTables();
    return true;
}

bool CBestPlayersDialog::PlaceNewResult() {
    int place = PlaceResult(tables, newLevel, newName, newScore, newBestShot);
    message = Tr(PLACE_MESSAGES[place]);
    if (place == NO_PLACE) return true;
    if (SaveTables(gameFolder, tables) != 0) return true;
    ReportFileError();
    return false;
}

void CBestPlayersDialog::ReportFileError() {
    Host().MessageBox({Fill(Tr("I/O Error accessing file %1"), {gameFolder + TABLES_FILE_NAME}),
                       Tr("Warning"), MsgIcon::Warning, MsgButtons::Ok});
    OnOK();
}

// The picture passed the skin loader's test when the skin was chosen, but the file may have
// changed since: it gets the same test again, and the area stays blank when it fails.
void CBestPlayersDialog::LoadPicture() {
    ReleasePicture();
    auto show = [&](std::unique_ptr<CDibImage> picture) {
        if (!picture || picture->Width() != PICTURE_WIDTH || picture->Height() != PICTURE_HEIGHT)
            return false;
        pictureBitmap = std::make_unique<CBackBuffer>(PICTURE_BITMAP_WIDTH, PICTURE_BITMAP_HEIGHT);
        PixelTarget target{pictureBitmap->Data(), pictureBitmap->Width(), pictureBitmap->Height(),
                           pictureBitmap->Stride()};
        if (picture->Draw(0, 0, PICTURE_WIDTH, PICTURE_HEIGHT, target, 0, 0)) return true;
        pictureBitmap.reset();
        return false;
    };
    if (!language.empty() &&
        show(CDibImage::FromPngFile(gameFolder + ArtPngPath(tableImagePath, language, 1), false)))
        return;
    show(CDibImage::FromFile(gameFolder + tableImagePath));
}

void CBestPlayersDialog::ReleasePicture() {
    pictureBitmap.reset();
}

void CBestPlayersDialog::OnOK() {
    ReleasePicture();
    CDialog::OnOK();
}

void CBestPlayersDialog::OnDestroy() {
    CDialog::OnDestroy();
    ReleasePicture();
}

void CBestPlayersDialog::OnCommand(int controlId) {
    switch (controlId) {
        case IDC_EASY:
            ShowLevel(DIFFICULTY_EASY);
            break;
        case IDC_NORMAL:
            ShowLevel(DIFFICULTY_NORMAL);
            break;
        case IDC_HARD:
            ShowLevel(DIFFICULTY_HARD);
            break;
        case IDC_CLEAR:
            OnClear();
            break;
        default:
            break;
    }
}

void CBestPlayersDialog::ShowLevel(int32_t level) {
    shownLevel = level;
    DescribeTables();
    Host().Invalidate();
}

// All three tables, so that a screen reader reads each without the level's button; the one
// painted says so.
void CBestPlayersDialog::DescribeTables() {
    // TRANSLATORS: the heads of a best-players table's columns as a screen reader reads them.
    const std::vector<std::string> heads = {Tr("Rank"), Tr("Name"), Tr("Score"), Tr("Best shot")};
    std::vector<TableWords> described;
    for (int32_t level = DIFFICULTY_EASY; level <= DIFFICULTY_HARD; ++level) {
        TableWords words{Tr(LEVEL_TEXTS[level - 1]), heads, {}, ROWS_RECT, level == shownLevel};
        const BestPlayersTable table = tables.Of(level);
        for (int i = 0; i < PLACE_COUNT; ++i) {
            const PlayerEntry& place = table[size_t(i)];
            words.rows.push_back({std::to_string(i + 1), place.playerName, Unsigned(place.score),
                                  Unsigned(place.bestShot)});
        }
        described.push_back(std::move(words));
    }
    Host().DescribeTables(described);
}

void CBestPlayersDialog::OnClear() {
    MessageBoxRequest question{Tr("Are you sure you want to clear the table?"), Tr("Attention"),
                               MsgIcon::Question, MsgButtons::YesNo, true};
    if (Host().MessageBox(question) != IDYES) return;
    if (ClearTable(gameFolder, tables, shownLevel) == 0) {
        ReportFileError();
        return;
    }
    DescribeTables();
    Host().Invalidate();
}

// The shown level's button looks pressed, so that it reads as the one in force.
void CBestPlayersDialog::DoDataExchange() {
    Host().SetText(IDC_LEVEL_TEXT, levelText);
    Host().SetText(IDC_MESSAGE_TEXT, messageText);
    Host().SetCheck(IDC_EASY, shownLevel == DIFFICULTY_EASY);
    Host().SetCheck(IDC_NORMAL, shownLevel == DIFFICULTY_NORMAL);
    Host().SetCheck(IDC_HARD, shownLevel == DIFFICULTY_HARD);
}

void CBestPlayersDialog::OnPaint() {
    if (pictureBitmap)
        Host().DrawPixels(PICTURE_X, PICTURE_Y, pictureBitmap->Data(), PICTURE_WIDTH,
                          PICTURE_HEIGHT, pictureBitmap->Stride());
    levelText = Tr(LEVEL_TEXTS[shownLevel - 1]);
    messageText = message;
    DoDataExchange();
    DrawPlaces();
}

void CBestPlayersDialog::DrawPlaces() {
    const BestPlayersTable table = tables.Of(shownLevel);
    for (int i = 0; i < PLACE_COUNT; ++i) {
        const PlayerEntry& place = table[size_t(i)];
        const std::string texts[4] = {std::to_string(unsigned(i + 1)) + ".", place.playerName,
                                      Unsigned(place.score), Unsigned(place.bestShot)};
        const int xs[4] = {RANK_END_X, NAME_X, SCORE_END_X, BEST_SHOT_END_X};
        const PlaceColors colors = ColorsOfPlace(i);
        const int y = FIRST_ROW_Y + ROW_STEP * i;
        for (int pass = 0; pass < 2; ++pass) {
            const int offset = pass * SHADOW_OFFSET;
            for (int t = 0; t < 4; ++t)
                Host().DrawText(xs[t] + offset, y + offset, texts[t], TableFont(),
                                pass == 0 ? colors.light : colors.dark,
                                t == 1 ? TextAlign::Left : TextAlign::Right);
        }
    }
}

}  // namespace velmo
