// The skin wizard: builds a skin file from a folder of 18 bitmaps under the game folder's
// "skins" folder, once every bitmap is there with its exact size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialog.h"
#include "platform/FileIo.h"

namespace velmo {

class CSkinWizardDialog : public CDialog {
  public:
    CSkinWizardDialog();

    bool OnInitDialog() override;
    void OnCommand(int controlId) override;

    // The "Create Skin" button.
    void OnCreateSkin();
    // True when the element lies in the source folder with that size; false after a message.
    bool CheckBitmap(const std::string& fileName, int32_t width, int32_t height);

    std::string gameFolder;
    std::string sourceDirectory;
    std::string skinName;
    std::string outputFileName;
    std::string skinAuthor;

  private:
    void FieldsFromControls();
    void FieldsToControls();
    void Tell(const std::string& text);
};

// The bytes of a skin file as the wizard writes it: magic, version, "EXTERNAL", name, author,
// and the 18 element paths "skins\<folder>\<file>" in element order.
Bytes EncodeWizardSkinFile(const std::string& name, const std::string& author,
                           const std::string& sourceDirectory);

}  // namespace velmo
