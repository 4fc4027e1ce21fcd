#pragma once
// The document-manager server's replies read as text: lines, fields, the lot line's key and the
// EXCEPTION rule. Pure functions, shared by the client and the fuzz target.
#include <optional>
#include <string>
#include <vector>

// Reply lines, split at CR LF, LF or CR; empty lines are dropped.
std::vector<std::string> linhasRetorno(const std::string& retorno);
// A consult line cut at each occurrence of the delimiter, from the left (a delimiter of any length).
std::vector<std::string> separarCampos(const std::string& linha, const std::string& delimitador);
// The value of a name in a reply of name=value lines (blanks around a line ignored); "" when absent.
std::string valorRetorno(const std::string& retorno, const std::string& nome);
// The access key of a lot reply line: the text between the first and the second "|".
std::string chaveLinhaLote(const std::string& linha);
// Whether the upper-cased reply holds "EXCEPTION".
bool contemExcecao(const std::string& retorno);
// The message of a reply that holds "EXCEPTION": the exception name, a blank and the rest; nothing
// otherwise.
std::optional<std::string> mensagemExcecao(const std::string& retorno, const std::string& delimitador);
