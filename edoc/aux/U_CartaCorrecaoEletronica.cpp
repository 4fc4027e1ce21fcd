/*
 * Turns the steps of a correction letter into requests to the manager server, built from the
 * note's key and answered as text. A call on ManagerAPI follows one path: setarParametrosCookie
 * prepares it for the company, Get or Post runs, and validaExceptionCCe checks the answer. The
 * consult and the send then pass the answer to validaRetorno, which fills EstadoCCe, the state
 * notaAutorizada reads. The PDF takes a second download, because the first answer only tells where
 * it is. The print dialog borrows ManagerAPI and baixarPdfCCe, so it must not outlive this window.
 */
#include "edoc/aux/U_CartaCorrecaoEletronica.h"

#include "edoc/aux/CartaCorrecaoSQL.h"
#include "edoc/aux/U_CartaCorrecaoEletronicaImpressao.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_CartaCorrecaoEletronica* F_CartaCorrecaoEletronica = nullptr;

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(rtl::TComponent* AOwner)
    : TF_CartaCorrecaoBase(AOwner) {
    ReadFormResource(*this, TF_CartaCorrecaoEletronica_Components::kResourceName,
                     TF_CartaCorrecaoEletronica_Components::Fields());
    ManagerAPI = rtl::NewOwned<TManagerAPI>(this);
    ManagerAPI->SetName("ManagerAPI");
    ManagerAPI->Caption = Caption();
    Q_DadosEmail->SQL().SetText(CartaCorrecaoSQL::Emails);
    F_CartaCorrecaoEletronica = this;
}

TF_CartaCorrecaoEletronica::~TF_CartaCorrecaoEletronica() {
    // A newer window may have taken over the global since; clearing it without this test would
    // unregister that one.
    if (F_CartaCorrecaoEletronica == this)
        F_CartaCorrecaoEletronica = nullptr;
}

void TF_CartaCorrecaoEletronica::setarParametrosCookie() {
    // The company goes in before the parameters are loaded for it. Callers read delimitador only
    // after this call, since it belongs to that company too.
    ManagerAPI->codigoEmpresa = empresa();
    ManagerAPI->carregarParametros(rtl::Null);
}

void TF_CartaCorrecaoEletronica::consultarNFeManagerEdoc() {
    setarParametrosCookie();
    // The filter names one key and limite=1 asks for a single row, so the answer describes this
    // note alone.
    const std::string retorno = ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/consulta", std::string("?limite=1&Campos=") + TextosCCeServidor::kCamposConsulta +
                                           "&Filtro=chave=" + chaveParaURL(chaveAcesso()));
    validaExceptionCCe(retorno, ManagerAPI->delimitador);
    // Runs after the exception check, so that an error text is never parsed as a note. "C" marks
    // the answer of a consult, "T" in transmitirCCe that of a send.
    validaRetorno(retorno, "C", ManagerAPI->delimitador, EstadoCCe(),
                  [this](const std::string& t, TColor c) { log(t, c); });
}

bool TF_CartaCorrecaoEletronica::notaAutorizada() const {
    // Asks the server nothing: it judges what the latest answer left in EstadoCCe, so a consult
    // has to come first.
    return EstadoCCe().situacao == TextosCCe::kAutorizada;
}

void TF_CartaCorrecaoEletronica::transmitirCCe(const std::string& texto) {
    const std::string chave = chaveParaURL(chaveAcesso());
    const std::vector<std::pair<std::string, std::string>> valores = {
        {"DOCUMENTO", "CCE"},
        {"chavenota", chave},
        {"dhEvento", dataHoraXml("", DataHoraServidor())},
        {"orgao", Q_NFe->FieldByName("CODIGO_ORGAO_SEFAZ")->AsString()},
        {"SeqEvento", std::to_string(idEvento)},
        {"correcao", texto},
        {"lote", "0"},
        {"fuso", Q_NFe->FieldByName("FUSO_HORARIO")->AsString()},
    };
    // Each value is encoded on its own, so that a kept "&" or "=" of the text adds no field.
    rtl::TStringList campos;
    // The same pairs travel twice: as form fields of their own and, joined here, as the lines of
    // one field named arquivo. An idEvento of 2 gives the field SeqEvento and also the line
    // "SeqEvento=2". The lines are joined from the raw values, because linhaFormulario encodes the
    // joined text as a whole.
    std::string arquivo;
    for (const auto& [nome, valor] : valores) {
        campos.Add(linhaFormulario(nome, valor));
        arquivo += nome + "=" + valor + "\r\n";
    }
    campos.Add(linhaFormulario("arquivo", arquivo));
    setarParametrosCookie();
    const std::string retorno = ManagerAPI->Post("/ManagerAPIWeb/nfe/envia", campos);
    validaExceptionCCe(retorno, ManagerAPI->delimitador);
    validaRetorno(retorno, "T", ManagerAPI->delimitador, EstadoCCe(),
                  [this](const std::string& t, TColor c) { log(t, c); });
    // Kept only when neither check raised, so a failed send leaves the earlier value in place.
    respostaEnvio_ = rtl::Trim(retorno);
}

void TF_CartaCorrecaoEletronica::enviarEmail(const std::string& endereco) {
    setarParametrosCookie();
    rtl::TStringList campos;
    campos.Add(linhaFormulario("DOCUMENTO", "CCE"));
    campos.Add(linhaFormulario("EmailDestinatario", endereco));
    campos.Add(linhaFormulario("ChaveNota", chaveAcesso()));
    campos.Add(linhaFormulario("EmailCCo", ""));
    campos.Add(linhaFormulario("EmailCC", ""));
    campos.Add(linhaFormulario("Assunto", TextosCCe::kAssunto));
    campos.Add(linhaFormulario("Texto", TextosCCe::kTextoEmail));
    campos.Add(linhaFormulario("AnexaPDF", "1"));
    codificarFormularioInteiro(campos);
    exibirLog(TextosCCe::kEnviandoEmail, clBlack);
    validaExceptionCCe(ManagerAPI->Post("/ManagerAPIWeb/nfe/email", campos), ManagerAPI->delimitador);
}

std::string TF_CartaCorrecaoEletronica::baixarPdfCCe() {
    setarParametrosCookie();
    const std::string chave = chaveParaURL(chaveAcesso());
    const std::string resposta = ManagerAPI->Get(
        "/ManagerAPIWeb/nfe/imprime", "?DOCUMENTO=CCE&ChaveNota=" + chave + "&url=1&ModoImpressao=PDF");
    validaExceptionCCe(resposta, ManagerAPI->delimitador);
    const std::string pdf = ManagerAPI->IdHTTP1->Get(enderecoDoServidor(*ManagerAPI, resposta));
    // The test looks at position 0 only. An error page served in place of the file would otherwise
    // be stored under a .pdf name and then opened or printed.
    if (pdf.rfind("%PDF-", 0) != 0)
        throw rtl::Exception(TextosCCeServidor::kSemPdf);
    return GravaNaPastaPrivada(chave + "-cce.pdf", pdf);
}

void TF_CartaCorrecaoEletronica::visualizar() {
    AbreArquivo(baixarPdfCCe());
}

void TF_CartaCorrecaoEletronica::imprimir() {
    // The dialog keeps a reference to this window; ShowModal returns only when the dialog is done,
    // so the reference stays valid throughout.
    TFormRef<TF_CartaCorrecaoEletronicaImpressao> impressao(
        NewForm<TF_CartaCorrecaoEletronicaImpressao>(this, *this));
    impressao->v_cte = 0;
    impressao->vEmpresa = static_cast<int32_t>(empresa());
    impressao->ShowModal();
}
