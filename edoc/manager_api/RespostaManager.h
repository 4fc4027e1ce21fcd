#pragma once
// The document-manager server's replies read as text: lines, fields, the lot line's key, the parts of a
// status reply and the EXCEPTION rule. Pure functions, shared by the client and the fuzz target.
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
// The parts of a status reply ("AMBIENTE=", "MODOATUAL=", "NORMAL=" ...): the text after `marca` (and `alem`
// characters more), "" when the mark is missing; the text before `marca`, all of it when the mark is
// missing; a field's text with "|" and ";" read as blanks, trimmed.
std::string textoDepoisDe(const std::string& texto, const std::string& marca, int alem = 0);
std::string textoAntesDe(const std::string& texto, const std::string& marca);
std::string textoStatus(const std::string& texto);
