#pragma once
// Text for files kept in the Windows ANSI encoding.
#include <string>

// UTF-8 text to Windows-1252 bytes; what that code page lacks becomes "?".
std::string Utf8ParaAnsi(const std::string& texto);
