/*
 * Turns the server's text replies into records and decides what each one means for a receipt. A
 * consult reply is cut field by field and its situation mapped to a letter; that letter then
 * selects, in other functions here, how the receipt is recorded or re-sent. Status replies are
 * read by deleting the text up to one key after another, so the order of the keys matters. The
 * functions keep no state between calls, and their comparisons of names and letters are exact.
 */
#include "edoc/nfce/U_RetornoNFCe.h"

#include "edoc/manager_api/RespostaManager.h"
#include "platform/rtl/SysUtils.h"

namespace {

// The cleaning of the status texts: "|" and ";" become blanks, then trimmed.
std::string limparStatusNFCe(std::string t) {
    t = rtl::StringReplace(t, "|", " ", {rtl::rfReplaceAll});
    t = rtl::StringReplace(t, ";", " ", {rtl::rfReplaceAll});
    return rtl::Trim(t);
}

// The text before `marca` (the whole text when it is absent).
std::string antesDeNFCe(const std::string& texto, const std::string& marca) {
    // Positions count from 1 and 0 means absent, so a marker at the very start gives an empty
    // text, not the whole one.
    const int p = rtl::Pos(marca, texto);
    return p == 0 ? texto : rtl::Copy(texto, 1, p - 1);
}

// Deletes from the start through `marca` and `extra` characters more; nothing when it is absent.
void apagarAteNFCe(std::string& texto, const std::string& marca, int extra) {
    // For "AMBIENTE=Producao" the marker stands at 1 and is 9 long, so 1 - 1 + 9 + 0 = 9
    // characters go and "Producao" is left.
    const int p = rtl::Pos(marca, texto);
    if (p > 0)
        rtl::Delete(texto, 1, p - 1 + rtl::Length(marca) + extra);
}

bool contemNFCe(const std::string& texto, const std::string& parte) {
    return rtl::Pos(parte, texto) > 0;
}

} // namespace

// The fields carry no names, so the twelve calls of `proximo` must stay in the record's order. A
// short record leaves the later fields empty, and an empty delimiter puts the whole text into
// `protocolo`.
TRetornoManager situacaoPorTextoManager(const std::string& retorno, double id_cupom,
                                        const std::string& delimitador) {
    TRetornoManager r;
    r.id_documento = id_cupom;
    std::string resto = retorno;
    // The next field from the start, or the whole rest when no delimiter follows.
    auto proximo = [&]() {
        const int p = delimitador.empty() ? 0 : rtl::Pos(delimitador, resto);
        if (p == 0) {
            std::string tudo = resto;
            resto.clear();
            return tudo;
        }
        std::string campo = rtl::Copy(resto, 1, p - 1);
        rtl::Delete(resto, 1, p - 1 + rtl::Length(delimitador));
        return campo;
    };
    r.protocolo = proximo();
    r.chaveAcesso = proximo();
    // The check digit is the last character of the key, so it is copied from there rather than
    // expected as a field.
    r.digitoChaveAcesso =
        r.chaveAcesso.empty() ? "" : rtl::Copy(r.chaveAcesso, rtl::Length(r.chaveAcesso), 1);
    r.codigoRetorno = proximo();
    r.descricaoRetorno = proximo();
    r.situacao = proximo();
    r.eMailEnviado = proximo();
    r.destinatariosEmail = proximo();
    r.dataCancelamento = proximo();
    r.dataAutorizacao = proximo();
    r.numero_documento = proximo();
    r.serie_documento = proximo();
    r.protocoloCancelamento = proximo();
    // The XML is what remains after the twelve cuts and is not cut again, so a delimiter inside it
    // does no harm.
    if (!rtl::Trim(resto).empty())
        r.xmlDestinatario = resto;

    // Words outside this list, such as RECEBIDA or ENVIADA, stay as received; efeitoSituacaoNFCe
    // and acaoReenvioNFCe test for them by name.
    const std::string sit = rtl::UpperCase(r.situacao);
    if (sit == "AUTORIZADA")
        r.situacao = "A";
    else if (sit == "CANCELADA")
        r.situacao = "C";
    else if (sit == "DENEGADA")
        r.situacao = "G";
    else if (sit == "REJEITADA" || sit == "INUTILIZADA")
        r.situacao = "D";

    const std::string desc = rtl::UpperCase(r.descricaoRetorno);
    static const char* const emProcessamento[] = {"INDEVIDO",
                                                  "EXISTE NFE JA AUTORIZADO",
                                                  "LOTE EM PROCESSAMENTO",
                                                  "DUPLICIDADE",
                                                  "INVALIDCONTENTTYPE",
                                                  "OPERATION TIMED OUT",
                                                  "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                  "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                                  "ENVIADA",
                                                  "ENVIADO"};
    bool processamento = false;
    for (const char* marca : emProcessamento)
        processamento = processamento || contemNFCe(desc, marca);
    // The description outranks the situation: "AUTORIZADA" with "Duplicidade de NF-e" ends as "P",
    // not "A", so the receipt is resolved before anything is recorded. A description with "NULL"
    // is weaker and leaves a situation starting with A, C or G alone, but turns a "D" into "P".
    if (processamento)
        r.situacao = "P";
    else if (contemNFCe(desc, "NULL")) {
        const std::string inicial = rtl::Copy(r.situacao, 1, 1);
        if (inicial != "A" && inicial != "C" && inicial != "G")
            r.situacao = "P";
    }
    return r;
}

std::string removerCDATA(const std::string& texto) {
    std::string t = texto;
    // The last "<" of the test belongs to the XML and is kept, since 9 is the length of
    // "<![CDATA[" alone: "<![CDATA[<a/>]]>" ends as "<a/>".
    if (contemNFCe(rtl::UpperCase(t), "<![CDATA[<"))
        rtl::Delete(t, 1, 9);
    // The long marker goes first because it ends in the short one; removing "]]>" first would
    // break it up and leave its beginning in the text.
    for (const char* marca : {"\\\\linedelimiter]]>", "]]>"}) {
        const int p = rtl::Pos(marca, t);
        if (p > 0)
            rtl::Delete(t, p, rtl::Length(marca));
    }
    return t;
}

TStatusNFCe ValidarStatusNFCe(const std::string& retorno, int32_t modoAtual) {
    TStatusNFCe s;
    // Set before the comparison, so that an unknown mode name leaves the caller's mode in place.
    s.Modo = modoAtual;
    std::string t = rtl::Trim(rtl::StringReplace(retorno, "\r\n", " ", {rtl::rfReplaceAll}));
    // Each deletion drops what stands before its key, so the keys are taken in the order of the
    // reply. "AMBIENTE=Homologacao;MODOATUAL=Normal;SCAN=" gives first "Homologacao" and then
    // "Normal", mode 0. A missing key deletes nothing.
    apagarAteNFCe(t, "AMBIENTE=", 0);
    s.Ambiente = limparStatusNFCe(antesDeNFCe(t, "MODOATUAL"));
    apagarAteNFCe(t, "MODOATUAL=", 0);
    // The mode ends where the next key begins; the server sends SCAN= before NORMAL=.
    const std::string modo = limparStatusNFCe(antesDeNFCe(antesDeNFCe(t, "SCAN="), "NORMAL="));
    if (modo == "Normal")
        s.Modo = 0;
    else if (modo == "FSDA" || modo == "FS")
        s.Modo = 1;
    else if (modo == "DPEC")
        s.Modo = 2;
    else if (modo == "SCAN")
        s.Modo = 3;
    apagarAteNFCe(t, "SCAN=", 4);
    s.SitScan = limparStatusNFCe(antesDeNFCe(t, "NORMAL="));
    apagarAteNFCe(t, "NORMAL=", 4);
    s.SitSefaz = limparStatusNFCe(antesDeNFCe(t, "[Estatística]"));
    return s;
}

TStatusNFCe ValidarStatusNFeParametros(const std::string& retorno) {
    TStatusNFCe s;
    std::string t = rtl::Trim(rtl::StringReplace(retorno, "\r\n", " ", {rtl::rfReplaceAll}));
    apagarAteNFCe(t, "AMBIENTE=", 0);
    s.Ambiente = limparStatusNFCe(antesDeNFCe(t, "MODOATUAL"));
    apagarAteNFCe(t, "MODOATUAL=", 0);
    const std::string modo = limparStatusNFCe(antesDeNFCe(t, "SCAN="));
    // The names are compared whole, so at most one entry matches; with no match Modo keeps the
    // record's initial value. SVCAN and EPEC share code 4 and cannot be told apart afterwards.
    static const std::pair<const char*, int32_t> modos[] = {{"Normal", 0}, {"FSDA", 1}, {"FS", 1},
                                                            {"DPEC", 2},   {"SCAN", 3}, {"SVCAN", 4},
                                                            {"EPEC", 4},   {"SVCRS", 5}};
    for (const auto& [nome, codigo] : modos)
        if (modo == nome)
            s.Modo = codigo;
    apagarAteNFCe(t, "SCAN=", 13);
    s.SitScan = limparStatusNFCe(antesDeNFCe(t, "NORMAL="));
    apagarAteNFCe(t, "NORMAL=", 13);
    s.SitSefaz = limparStatusNFCe(antesDeNFCe(t, "[Estatística]"));
    return s;
}

bool contingenciaReconhecida(const std::string& nomeForma, const std::string& retorno) {
    const std::string r = rtl::UpperCase(retorno);
    // The code and the word are both required, so a reply with just one of them is not taken as
    // this contingency.
    if (nomeForma == "FS-DA")
        return contemNFCe(r, "REGISTRADA") && contemNFCe(r, "999");
    if (nomeForma == "DPEC")
        return contemNFCe(r, "DPEC") && contemNFCe(r, "124") && contemNFCe(r, "RECEBIDO");
    if (nomeForma == "OFFLINE")
        return contemNFCe(r, "REGISTRADA");
    // These two names count as contingency without a look at the reply.
    return nomeForma == "FSDA" || nomeForma == "Contingencia Offline";
}

void aplicarContingencia(TRetornoManager& r, const std::string& nomeForma, TTipoEnvioNFCe tipo) {
    if (nomeForma == "FS-DA")
        r.codigoRetorno = "999";
    else if (nomeForma == "DPEC")
        r.codigoRetorno = "124";
    else if (nomeForma == "OFFLINE") {
        // "R" sends the receipt down the processing path of efeitoSituacaoNFCe, so it is resolved
        // later.
        r.situacao = "R";
        r.descricaoSituacao = "Em Digitação";
    } else if (r.situacao != "REGISTRADA") {
        r.situacao = "P";
        r.descricaoSituacao = "Processamento";
    }
    // With teNFCE and "OFFLINE" this reads "NFCe emitida em Contingência OFFLINE"; it replaces the
    // server's own description.
    r.descricaoRetorno =
        std::string(tipo == teNFCE ? "NFCe" : "NFe") + " emitida em Contingência " + nomeForma;
    r.descricaoFormaEmissao = nomeForma;
}

EfeitoSituacaoNFCe efeitoSituacaoNFCe(const std::string& situacao) {
    if (situacao == "A")
        return EfeitoSituacaoNFCe::Autorizar;
    if (situacao == "G")
        return EfeitoSituacaoNFCe::AutorizarEDenegar;
    if (situacao == "D")
        return EfeitoSituacaoNFCe::DescartarEDigitar;
    // A receipt the server still holds in flight stays in processing, so that it is resolved later and
    // never sent a second time.
    if (situacao == "P" || situacao == "R" || situacao == "ENVIADA" || situacao == "RECEBIDA" ||
        situacao == "REGISTRADA" || situacao.empty())
        return EfeitoSituacaoNFCe::Processamento;
    // A cancelled "C" ends here as well, so recording an answer does not cancel a receipt.
    return EfeitoSituacaoNFCe::Nenhum;
}

bool ignorarModo(const std::string& chaveArmazenada, int16_t codigoForma) {
    // The form-of-issue digit follows the state, year and month, CNPJ, model, series and number: 2
    // + 4 + 14 + 2 + 3 + 9 = 34 characters, hence position 35. An empty or shorter key gives
    // false.
    return !chaveArmazenada.empty() && rtl::Copy(chaveArmazenada, 35, 1) == "9" && codigoForma != 9;
}

std::string modoManagerNFCe(const std::string& codigo) {
    if (codigo == "1")
        return "1";
    if (codigo == "5")
        return "FSDA";
    if (codigo == "9")
        return "10";
    return "";
}

std::string modoManagerNFe(const std::string& nome) {
    return nome == "FS-DA" ? "FSDA" : nome;
}

RotaImpressaoNFCe rotaImpressaoNFCe(TTipoEnvioNFCe tipo, const std::string& formaImpressao,
                                    const std::string& tipoImpressao) {
    if (tipo != teNFCE)
        return RotaImpressaoNFCe::PdfNFe;
    // Form "E" has no road straight after the authorisation: the document text already names the
    // printer in its "Impressora=" line.
    if (formaImpressao == "E" && tipoImpressao == "R")
        return RotaImpressaoNFCe::ImpressoraServidor;
    if (formaImpressao == "P" && tipoImpressao == "R")
        return RotaImpressaoNFCe::GerenciadorImpressao;
    if (formaImpressao == "L")
        return RotaImpressaoNFCe::PdfLocal;
    return RotaImpressaoNFCe::Nenhuma;
}

AcaoReenvioNFCe acaoReenvioNFCe(const std::string& situacaoServidor, const std::string& situacaoCupom,
                                const std::string& cupomIgnorado) {
    if (situacaoServidor == "A")
        return AcaoReenvioNFCe::Autorizar;
    if (situacaoServidor == "C")
        return AcaoReenvioNFCe::Cancelar;
    if (situacaoServidor == "RECEBIDA" || situacaoServidor == "ENVIADA" || situacaoServidor == "REGISTRADA" ||
        situacaoServidor == "P")
        return AcaoReenvioNFCe::Resolver;
    // Any other answer, such as "D" or "G", is just reported; sending again needs an empty
    // situation, one the server does not give for this key.
    if (!situacaoServidor.empty())
        return AcaoReenvioNFCe::Informar;
    // Annulment needs both conditions, "N" and "I"; if either fails the receipt is sent again.
    if (cupomIgnorado != "N" || situacaoCupom != "I")
        return AcaoReenvioNFCe::EnviarNovamente;
    return AcaoReenvioNFCe::Anular;
}

std::string motivoLogOutroPDV(double sequencialPDV, const std::string& motivo) {
    // The cut is made after joining, so a long reason loses its end and the terminal's number
    // stays.
    return rtl::Copy(
        "Tipo Emissão Alterado pelo PDV:  " + rtl::FloatToStr(sequencialPDV) + " Motivo: " + motivo, 1, 256);
}

std::string semAcentosNFCe(const std::string& texto) {
    // The two strings run in parallel, 24 lower-case and 24 upper-case letters each, and a
    // letter's place in one gives its replacement in the other; add to both at the same place.
    // Code points are used because an accented letter takes two bytes in UTF-8, which would break
    // the shared index.
    static const std::u32string com = U"áàâãäéèêëíìîïóòôõöúùûüçñÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇÑ";
    static const std::u32string sem = U"aaaaaeeeeiiiiooooouuuucnAAAAAEEEEIIIIOOOOOUUUUCN";
    std::u32string t = rtl::Utf8ToCodePoints(texto);
    for (char32_t& c : t) {
        const size_t p = com.find(c);
        if (p != std::u32string::npos)
            c = sem[p];
    }
    return rtl::CodePointsToUtf8(t);
}
