/*
 * Picks a translated sentence by load result and puts the skin file's path in place of %1; the
 * moment changes the wording only for a corrupted element.
 */
#include "skins/SkinFailureText.h"
#include "platform/Translate.h"

namespace velmo {

std::string SkinFailureText(SkinLoadResult result, const std::string& skinFile,
                            SkinLoadMoment moment) {
    switch (result) {
        case SKIN_FILE_CORRUPTED:
            return Fill(Tr("File %1 is corrupted !"), {skinFile});
        case SKIN_FILE_NOT_FOUND:
            return Fill(Tr("File %1 was not founded !"), {skinFile});
        case SKIN_ELEMENT_CORRUPTED:
            return Fill(moment == SkinLoadMoment::Startup
                            ? Tr("Some element of %1 is corrupted !")
                            : Tr("Some element of %1 is corrupted or has wrong size!"),
                        {skinFile});
        // SKIN_ELEMENT_NOT_FOUND lands here, and SKIN_OK would too, so call this only after a
        // failed load.
        default:
            return Fill(Tr("Some element of %1 was not founded !"), {skinFile});
    }
}

}  // namespace velmo
