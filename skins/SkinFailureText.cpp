#include "skins/SkinFailureText.h"

namespace velmo {

std::string SkinFailureText(SkinLoadResult result, const std::string& skinFile,
                            SkinLoadMoment moment) {
    switch (result) {
        case SKIN_FILE_CORRUPTED:
            return "File " + skinFile + " is corrupted !";
        case SKIN_FILE_NOT_FOUND:
            return "File " + skinFile + " was not founded !";
        case SKIN_ELEMENT_CORRUPTED:
            return "Some element of " + skinFile +
                   (moment == SkinLoadMoment::Startup ? " is corrupted !"
                                                      : " is corrupted or has wrong size!");
        default:
            return "Some element of " + skinFile + " was not founded !";
    }
}

}  // namespace velmo
