#include "skins/SkinWizardDialog.h"

#include "platform/Archive.h"
#include "platform/Translate.h"
#include "skins/SkinElements.h"
#include "skins/SkinFile.h"
#include "skins/SkinLoader.h"
#include "skins/SkinWizardTemplate.h"

namespace velmo {

namespace {

// The skin file goes into the game folder itself: a name with a folder in it (a backslash is a
// folder separator to the game) would put it elsewhere. "." and ".." are names too once ".vsn"
// is appended.
bool NamesAFileInTheFolder(const std::string& name) {
    return name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

CSkinWizardDialog::CSkinWizardDialog() : CDialog(SkinWizardTemplate()) {}

bool CSkinWizardDialog::OnInitDialog() {
    sourceDirectory.clear();
    skinName.clear();
    outputFileName.clear();
    skinAuthor.clear();
    FieldsToControls();
    // The template's first control is the Return button: the player's first letters belong in
    // the first field.
    Host().FocusAndSelectAll(IDC_WIZARD_SOURCE);
    return false;
}

void CSkinWizardDialog::OnCommand(int controlId) {
    if (controlId == IDC_WIZARD_CREATE) OnCreateSkin();
}

void CSkinWizardDialog::FieldsFromControls() {
    sourceDirectory = Host().GetText(IDC_WIZARD_SOURCE);
    skinName = Host().GetText(IDC_WIZARD_NAME);
    outputFileName = Host().GetText(IDC_WIZARD_OUTPUT);
    skinAuthor = Host().GetText(IDC_WIZARD_AUTHOR);
}

void CSkinWizardDialog::FieldsToControls() {
    Host().SetText(IDC_WIZARD_SOURCE, sourceDirectory);
    Host().SetText(IDC_WIZARD_NAME, skinName);
    Host().SetText(IDC_WIZARD_OUTPUT, outputFileName);
    Host().SetText(IDC_WIZARD_AUTHOR, skinAuthor);
}

void CSkinWizardDialog::Tell(const std::string& text) {
    Host().MessageBox({text, Tr("Attention"), MsgIcon::Information, MsgButtons::Ok});
}

bool CSkinWizardDialog::CheckBitmap(const std::string& fileName, int32_t width, int32_t height) {
    std::string relative = "skins\\" + sourceDirectory + "\\" + fileName;
    ElementCheck check = CheckSkinElement(gameFolder, relative, width, height);
    if (check == ElementCheck::Fits) return true;
    std::string path = gameFolder + relative;
    if (check == ElementCheck::DoesNotOpen)
        Tell(Fill(Tr("File %1 was not founded\nPlease fix it and try again !"), {path}));
    else
        Tell(Fill(Tr("File %1 has wrong size.\nIt must be %2x%3. Please fix it and try again !"),
                  {path, std::to_string(uint32_t(width)), std::to_string(uint32_t(height))}));
    return false;
}

void CSkinWizardDialog::OnCreateSkin() {
    FieldsFromControls();
    if (skinName.empty()) return Tell(Tr("Please enter Skin Name !"));
    if (skinAuthor.empty()) return Tell(Tr("Please enter Skin Author !"));
    if (outputFileName.empty()) return Tell(Tr("Please enter Skin Output File Name !"));
    if (!NamesAFileInTheFolder(outputFileName))
        return Tell(Tr("Skin Output File Name must be a file name in the game folder !"));
    std::string output = gameFolder + outputFileName + ".vsn";
    if (FileOpensForReading(output))
        return Tell(
            Fill(Tr("File %1.vsn already exist, please enter another Skin Output File Name !"),
                 {outputFileName}));
    if (sourceDirectory.empty()) return Tell(Tr("Please enter Skin Source Directory !"));
    for (const SkinElement& e : SKIN_ELEMENTS)
        if (!CheckBitmap(e.fileName, e.width, e.height)) return;

    // Created beside its final name and linked into place, so a file that appeared meanwhile is
    // never replaced and no half-written skin file is ever left behind.
    if (!SaveNewFile(output, EncodeWizardSkinFile(skinName, skinAuthor, sourceDirectory))) {
        // TRANSLATORS: %1.vsn is the file; English lacks the blank before it.
        Host().MessageBox({Fill(Tr("I/O Error accessing file%1.vsn"), {outputFileName}),
                           Tr("Warning"), MsgIcon::Warning, MsgButtons::Ok});
        return;
    }
    Host().MessageBox(
        {Tr("Skin was created successfully !"), "Velmo", MsgIcon::Information, MsgButtons::Ok});
    sourceDirectory.clear();
    skinName.clear();
    outputFileName.clear();
    skinAuthor.clear();
    FieldsToControls();
}

Bytes EncodeWizardSkinFile(const std::string& name, const std::string& author,
                           const std::string& sourceDirectory) {
    CArchiveWriter out;
    WriteFileHeader(out, SKIN_MAGIC);
    out.WriteString("EXTERNAL");
    out.WriteString(name);
    out.WriteString(author);
    for (const SkinElement& e : SKIN_ELEMENTS)
        out.WriteString("skins\\" + sourceDirectory + "\\" + e.fileName);
    return out.Data();
}

}  // namespace velmo
