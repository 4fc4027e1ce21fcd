/*
 * Turns the fields of a title into the fixed-width texts of a bank slip: check digits, bar code
 * free fields and printed boxes. Small functions pad, cut and compute remainders. The shared rules
 * join their results in the order a bank prescribes, and the two rules classes and the
 * FormatarBoleto functions build on those. No state is kept between calls, so a result depends on
 * the title alone. The title must have a beneficiary with a bank account, because Conta
 * dereferences both.
 */
#include "slips/gbRegrasBanco.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

void ArquivoNaoDisponivel(const char* Mensagem, const std::string& Codigo, const std::string& Nome) {
    // Mensagem must hold two %s places, filled with the code first and the name second. Control
    // never returns to the caller, as the [[noreturn]] declaration promises.
    throw rtl::Exception(rtl::Format(Mensagem, Codigo, Nome));
}

std::string Direita(const std::string& X, int n, char Preenchimento) {
    return Formatar(X, n, false, Preenchimento);
}

std::string Trecho(const std::string& X, int i, int j) {
    // Both ends are included, hence the + 1: i = 3 and j = 5 copy three characters.
    return rtl::Copy(X, i, j - i + 1);
}

std::string Esquerda(const std::string& X, int n, char Preenchimento) {
    return Formatar(X, n, true, Preenchimento);
}

std::string M10(const std::string& X) {
    return Modulo10(X);
}

std::string M11(const std::string& X, int Base) {
    return Modulo11(X, Base, false);
}

int R11(const std::string& X, int Base) {
    // The last argument true asks Modulo11 for the bare remainder, where M11 passes false for the
    // finished digit. Callers such as DigitoCarteiraNossoNumero need the remainder because P maps
    // it in its own way.
    return static_cast<int>(rtl::StrToInt(Modulo11(X, Base, true)));
}

std::string A11(const std::string& X, int Base) {
    return Modulo11Alternativo(X, Base, false);
}

// Expects a remainder from 0 to 10, which always gives one character: 2 gives "9" and 10 gives
// "1". The remainders 0 and 1 are caught first because 11 - r would give the two-character texts
// "11" and "10" and shift whatever follows the digit.
std::string P(int r) {
    if (r == 0)
        return "0";
    if (r == 1)
        return "P";
    return rtl::IntToStr(11 - r);
}

std::string TgbRegrasAgenciaCarteiraConvenio::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    // The digit covers 4 + 3 + 10 = 17 characters. A portfolio "09" enters as "009", so the widths
    // must stay as they are for the digit to match the printed number.
    return M10(Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(ATitulo->Carteira, 3) +
               Direita(ATitulo->NossoNumero, 10));
}

std::string TgbRegrasAgenciaCarteiraConvenio::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    // The widths 4 + 3 + 7 + 10 and the one check digit add up to the 25 positions of the free
    // field. A changed width would move everything behind it in the bar code.
    return Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(ATitulo->Carteira, 3) +
           Direita(ATitulo->Cedente->CodigoConvenio, 7) + Direita(ATitulo->NossoNumero, 10) +
           ATitulo->DigitoNossoNumero();
}

std::string TgbRegrasCarteiraNossoNumeroConta::CalcularDigitoNossoNumero(const TgbTitulo* ATitulo) {
    return DigitoCarteiraNossoNumero(ATitulo, 2, 11);
}

std::string TgbRegrasCarteiraNossoNumeroConta::GetCampoLivreCodigoBarra(const TgbTitulo* ATitulo) {
    return CampoLivreAgenciaCarteira(ATitulo, Conta(ATitulo).NumeroConta);
}

std::string DigitoCarteiraNossoNumero(const TgbTitulo* ATitulo, int LarguraCarteira, int LarguraNossoNumero) {
    // The portfolio width is a parameter because banks differ in it; the shared class passes 2 and
    // 11, so R11 sees 13 characters. Base 7 is the highest weight before the weights start again.
    return P(R11(
        Direita(ATitulo->Carteira, LarguraCarteira) + Direita(ATitulo->NossoNumero, LarguraNossoNumero), 7));
}

std::string CampoLivreAgenciaCarteira(const TgbTitulo* ATitulo, const std::string& X) {
    // The parts fill 4 + 2 + 11 + 7 + 1 = 25 positions, closed by a fixed zero. X is left to the
    // caller; the shared class passes the account number.
    return Direita(Conta(ATitulo).CodigoAgencia, 4) + Direita(ATitulo->Carteira, 2) +
           Direita(ATitulo->NossoNumero, 11) + Direita(X, 7) + "0";
}

std::string CampoLivreCedenteCarteira(const TgbTitulo* ATitulo, const char* Tipo) {
    // The first three parts take 12 + 10 + 2 = 24 positions, so Tipo must be exactly one character
    // to complete the 25.
    return Direita(ATitulo->Cedente->CodigoCedente, 12) + Direita(ATitulo->NossoNumero, 10) +
           Direita(ATitulo->Carteira, 2) + Tipo;
}

std::string DigitoNossoNumeroAgenciaConta(const TgbTitulo* ATitulo) {
    // Here the title number comes first and the branch after it, the reverse of the branch,
    // portfolio and number rule above. The position of a character decides its weight, so the
    // parts cannot be swapped.
    return M10(Direita(ATitulo->NossoNumero, 15) + Direita(Conta(ATitulo).CodigoAgencia, 4) +
               Direita(Conta(ATitulo).NumeroConta, 7));
}

int LarguraCedente(const TgbTitulo* ATitulo) {
    // A code longer than seven characters widens the box instead of losing its leading characters:
    // a code of nine gives 9, one of five gives 7 and is filled with zeros.
    return std::max(7, rtl::Length(ATitulo->Cedente->CodigoCedente));
}

std::string AgenciaDigitoCedenteLargo(const TgbTitulo* ATitulo) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    return Direita(c.CodigoAgencia, 4) + "-" + c.DigitoAgencia + "/" +
           Direita(ced->CodigoCedente, LarguraCedente(ATitulo)) + "-" + ced->DigitoCodigoCedente;
}

void UsoBanco7(const TgbContaBancaria& Conta, std::string& AUsoBanco) {
    // The trimmed text only decides whether there is something to print. Direita receives the
    // field as stored, so spaces around it count towards the seven characters.
    if (!rtl::Trim(Conta.UsoBanco).empty())
        AUsoBanco = Direita(Conta.UsoBanco, 7);
}

std::string EspecieDocumento104(TEspecieDocumento Especie) {
    switch (Especie) {
    case edApoliceSeguro:
        return "AP";
    case edCheque:
        return "CH";
    case edDuplicataMercantil:
        return "DM";
    case edDuplicataMercantialIndicacao:
        return "DMI";
    case edDuplicataRural:
        return "DR";
    case edDuplicataServico:
        return "DS";
    case edDuplicataServicoIndicacao:
        return "DSI";
    case edFatura:
        return "FAT";
    case edLetraCambio:
        return "LC";
    case edMensalidadeEscolar:
        return "ME";
    case edNotaCreditoComercial:
        return "NCC";
    case edNotaCreditoExportacao:
        return "NCE";
    case edNotaCreditoIndustrial:
        return "NCI";
    case edNotaCreditoRural:
        return "NCR";
    case edNotaDebito:
        return "ND";
    case edNotaPromissoria:
        return "NP";
    case edNotaPromissoriaRural:
        return "NPR";
    case edNotaSeguro:
        return "NS";
    case edParcelaConsorcio:
        return "PC";
    case edRecibo:
        return "RC";
    case edTriplicataMercantil:
        return "TM";
    case edTriplicataServico:
        return "TS";
    // Callers must accept an empty text, which is what a kind without an abbreviation gives.
    default:
        return "";
    }
}

void FormatarBoletoCarteiraNossoNumero(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                       std::string& ANossoNumero, std::string& ACarteira,
                                       std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    AAgenciaCodigoCedente = AgenciaDigitoCedenteLargo(ATitulo);
    ANossoNumero = Direita(ATitulo->Carteira, 2) + "/" + Direita(ATitulo->NossoNumero, 11) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 2);
    // The printed kind is fixed here and does not follow the title's EspecieDocumento.
    AEspecieDocumento = "DM";
    AUsoBanco = c.UsoBanco;
}

void FormatarBoletoAgenciaDigito(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                                 std::string& ANossoNumero, std::string& ACarteira,
                                 std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    // No separator stands between the code and its digit. Branch "1234", code "1234567" and digit
    // "8" print as "01234/012345678".
    AAgenciaCodigoCedente =
        Direita(c.CodigoAgencia, 5) + "/" + Direita(ced->CodigoCedente, 8) + ced->DigitoCodigoCedente;
    // This text uses the branch at four characters plus its digit, not the five of the box above.
    // With branch digit "5", portfolio "09" and number "10000001" it starts
    // "12345/009/0010000001-".
    ANossoNumero = Direita(c.CodigoAgencia, 4) + Direita(c.DigitoAgencia, 1) + "/" +
                   Direita(ATitulo->Carteira, 3) + "/" + Direita(ATitulo->NossoNumero, 10) + "-" +
                   ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    AUsoBanco = rtl::Trim(c.UsoBanco);
}

void FormatarBoletoOnzeDigitos(const TgbTitulo* ATitulo, std::string& AAgenciaCodigoCedente,
                               std::string& ANossoNumero, std::string& ACarteira,
                               std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const auto& c = Conta(ATitulo);
    const auto* ced = ATitulo->Cedente.get();
    AAgenciaCodigoCedente = Direita(c.CodigoAgencia, 4) + "/" +
                            Direita(ced->CodigoCedente, LarguraCedente(ATitulo)) + "-" +
                            ced->DigitoCodigoCedente;
    // Trecho keeps the first eleven characters of a longer number, where Direita alone would keep
    // the last eleven. Direita then fills a shorter one: "10000001" becomes "00010000001".
    ANossoNumero = Direita(Trecho(ATitulo->NossoNumero, 1, 11), 11) + "-" + ATitulo->DigitoNossoNumero();
    ACarteira = Direita(ATitulo->Carteira, 3);
    AEspecieDocumento = "DM";
    UsoBanco7(c, AUsoBanco);
}
