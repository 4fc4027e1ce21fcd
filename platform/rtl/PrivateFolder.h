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

} // namespace rtl
