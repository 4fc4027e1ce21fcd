#pragma once
// Temporary files nobody else can plant or read: a folder of the process under the temporary folder
// ($TMPDIR) that only its owner can enter, and new files that never follow a name someone put first.
#include <string>

namespace rtl {

// The folder (mkdtemp, mode 0700), made on first use, with its trailing delimiter. Raises rtl::Exception
// with the system's reason when it cannot be made.
std::string PrivateTempFolder();
// Removes the folder with what it holds; nothing when it was never made.
void RemovePrivateTempFolder();
// Opens a new file for writing, readable by its owner only (0600). O_EXCL and O_NOFOLLOW: a file or a
// link already under the name fails the call instead of being written through. Answers the descriptor,
// or -1 with errno set.
int CreateNewFile(const std::string& path);
// Writes `bytes` to a new file as CreateNewFile opens it; raises rtl::Exception naming the file.
void WriteNewFile(const std::string& path, const std::string& bytes);
// Writes `bytes` as the file `name` of `folder`: a new file made beside it exclusively (no link followed,
// 0600), written, synced and renamed over `name`, so that a reader sees the whole file or none and a link
// planted under either name is replaced, never written through. On failure nothing is left. `name` must be
// a plain file name (no folder part, "." or ".."). Answers the path; raises rtl::Exception naming the file.
std::string WriteFileInFolder(const std::string& folder, const std::string& name, const std::string& bytes);

} // namespace rtl
