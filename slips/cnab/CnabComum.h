#pragma once
// What the banks' files share: the parties' inscription codes, the payer's address fields, the checks of
// a title's bank and command, and the lines of a return file brought to one byte per character.
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "slips/cnab/CnabLayout.h"

namespace cnab {

inline const TgbContaBancaria& ContaDe(const TFonte& f) {
    return *f.Titulo.Cedente->ContaBancaria;
}
inline int Titulos(const TFonte& f) {
    return f.Cobranca.Titulos()->Count();
}
// The fields every bank's records take from the account, the title and the line number.
inline std::string Agencia(const TFonte& f) {
    return ContaDe(f).CodigoAgencia;
}
inline std::string Conta(const TFonte& f) {
    return ContaDe(f).NumeroConta;
}
inline std::string DigitoConta(const TFonte& f) {
    return ContaDe(f).DigitoConta;
}
inline std::string Linha(const TFonte& f) {
    return rtl::IntToStr(f.Linha);
}
inline std::string SeuNumero(const TFonte& f) {
    return f.Titulo.SeuNumero;
}
// "01", "02" or "03" by the kind of inscription.
std::string Inscricao2(TTipoInscricao Tipo);
// "01" (or "1") a person, "02" (or "2") a company, anything else another kind.
TTipoInscricao InscricaoLida(const std::string& Codigo);
// Street, number and complement joined by blanks.
std::string EnderecoSacado(const TgbTitulo& Titulo);
// The payer's postal code (written left-aligned, filled with zeros) and state (right-aligned, blanks).
std::string CEPSacado(const TFonte& f);
std::string EstadoSacado(const TFonte& f);
// The title's three-digit bank code.
std::string BancoDoTitulo(const TgbTitulo& Titulo);

// The two-digit code of the kind of document, "99" for a kind the table lacks.
std::string CodigoOu99(std::span<const TCodigo<TEspecieDocumento>> Tabela, TEspecieDocumento Especie);

[[noreturn]] void OcorrenciaInvalida(const TgbTitulo& Titulo);
// The command code of the title's occurrence in the table; an occurrence without one is refused.
std::string Comando(std::span<const TCodigo<TTipoOcorrencia>> Tabela, const TgbTitulo& Titulo);

// The lines of a return, one byte per character, each of the record's length; raises for an empty return
// or a line of another length.
std::vector<std::string> LinhasRetorno(const rtl::TStringList& Retorno, int Tamanho);
// A CNAB400 return arrives whole or is refused: every record carries its number in the file at 395-400, the
// last one is the trailer ("9") and its number counts the records.
void ConferirRetorno400(const std::vector<std::string>& Linhas);
// "Este não é um retorno de cobrança do banco %s - %s".
[[noreturn]] void OutroBanco(const std::string& Codigo, const std::string& Nome);

// Each detail line of a CNAB400 return (first character "1", neither the first nor the last line) read
// into a title that starts as a copy of `Modelo` and is added to the component.
void LerDetalhes400(TgbCobranca& Cobranca, const std::vector<std::string>& Linhas, const TgbTitulo& Modelo,
                    std::span<const TCampoLido> Campos);

} // namespace cnab
