// Paths as plain text, taken apart and put together the way the system reads them, and the few
// questions about folders that the start-up asks. Written on the system's own calls: the
// start-up pulls in nothing more than it needs before the window shows.
#pragma once

#include <functional>
#include <string>

namespace velmo {

// `name` below `folder`, with one '/' between them; `name` itself when it is absolute or
// `folder` is empty.
std::string JoinPath(const std::string& folder, const std::string& name);

// The path without its last name and the separators before it ("a/b" -> "a", "a/b/" -> "a/b",
// "/a" -> "/", "a" -> ""); the root and the empty path stay as they are.
std::string ParentPath(const std::string& path);

// The last name of the path; empty when the path ends with '/'.
std::string FileName(const std::string& path);

// Without doubled separators, "." names and a name followed by "..", nor ".." right below the
// root; a trailing '/' stays except after "..". A relative path that comes to nothing is ".";
// the empty path and the root alone stay as written.
std::string LexicallyNormal(const std::string& path);

// Relative paths below the current folder; as given when the current folder is unknown.
// Empty stays empty.
std::string AbsolutePath(const std::string& path);

// The current folder; empty when the system does not tell, as for a folder removed. A folder
// whose path leaves no room below it for a name of the longest length the system opens, or
// whose path the system cannot spell, comes back as "/proc/self/cwd", which leads to the same
// folder: the system opens no path of PATH_MAX bytes or more.
std::string CurrentFolder();

// Where the symbolic link points; empty when it is none or cannot be read.
std::string LinkTarget(const std::string& link);

// True when the path (its link followed) is a folder, or a plain file.
bool IsFolder(const std::string& path);
bool IsPlainFile(const std::string& path);

// Calls `visit` with the path relative to `folder` of every plain file in it and its subfolders,
// each folder's entries in the order the system lists them, a subfolder's files right after its
// entry. A link counts as what it leads to, but no link is followed into a folder. Stops early
// when `visit` returns false. 0 when done or stopped, else the errno of the folder that could
// not be read.
int WalkPlainFiles(const std::string& folder,
                   const std::function<bool(const std::string& relative)>& visit);

}  // namespace velmo
