// What a skin load reports; the callers word the messages.
#pragma once

namespace velmo {

enum SkinLoadResult : int {
    SKIN_OK = 0,
    SKIN_FILE_CORRUPTED = 1,     // foreign magic or version, or a file that ends too soon
    SKIN_FILE_NOT_FOUND = 2,     // the skin file does not open
    SKIN_ELEMENT_CORRUPTED = 3,  // an element opens but has another size (or is no BMP we draw)
    SKIN_ELEMENT_NOT_FOUND = 4,  // an element does not open
};

}  // namespace velmo
