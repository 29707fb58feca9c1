// Shows one best-players table at a time beside the skin's table picture. Opened at the end of a
// game with its result (placed, saved and announced), or from the menu just to look.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/BackBuffer.h"
#include "platform/Dialog.h"
#include "scores/BestPlayersTables.h"

namespace velmo {

class CBestPlayersDialog : public CDialog {
  public:
    CBestPlayersDialog();

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCommand(int controlId) override;
    void OnPaint() override;
    void OnDestroy() override;

    // Set by the caller before the run. newLevel 0 only shows the tables.
    std::string newName;
    int32_t newScore = 0;
    int32_t newBestShot = 0;
    int32_t newLevel = 0;
    std::string gameFolder;      // ends with the path separator
    std::string tableImagePath;  // relative to gameFolder
    // The player's language ("de"; empty for English): the picture beside the skin's own in
    // that language ("table.de.png") is shown where it is there whole and of its size.
    std::string language;

    std::string message;  // the line under the table
    int32_t shownLevel = 1;
    BestPlayersTables tables;

  private:
    void LoadPicture();
    void ReleasePicture();
    // False when the result could not be saved and the dialog closed.
    bool PlaceNewResult();
    void ReportFileError();
    void OnClear();
    void ShowLevel(int32_t level);
    void DescribeTables();
    void DoDataExchange();
    void DrawPlaces();

    std::unique_ptr<CBackBuffer> pictureBitmap;  // null when the picture could not be read
    std::string levelText;
    std::string messageText;
};

}  // namespace velmo
