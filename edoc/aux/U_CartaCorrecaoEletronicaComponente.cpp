/*
 * Runs the steps of a letter in process on spdNFe, which FormShow creates, so none of them may
 * come before the window is shown. A return is checked for exception text, parsed into a
 * TRetornoManager and reduced by validaRetornoTratado to the situation, message and protocol in
 * EstadoCCe. After a send, the XML file the component leaves in its folder is read into xmlCarta_;
 * the e-mail, the preview and the print all start from xmlDaCarta. The e-mail needs two calls in
 * order: prepararEmail writes both attachments and enviarEmail sends them.
 */
#include "edoc/aux/U_CartaCorrecaoEletronicaComponente.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/aux/CartaCorrecaoSQL.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_CartaCorrecaoEletronicaComponente* F_CartaCorrecaoEletronicaComponente = nullptr;

namespace {

// Compared with the description the database gives, so the two texts must agree to the letter,
// case included.
constexpr const char* kAutorizada = "Autorizada";

// Reads in binary mode, so line ends and bytes reach the caller as stored. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string LeArquivo(const std::string& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TF_CartaCorrecaoEletronicaComponente::TF_CartaCorrecaoEletronicaComponente(rtl::TComponent* AOwner)
    : TF_CartaCorrecaoBase(AOwner) {
    ReadFormResource(*this, TF_CartaCorrecaoEletronicaComponente_Components::kResourceName,
                     TF_CartaCorrecaoEletronicaComponente_Components::Fields());
    BindHandlers(*this, {{&TF_CartaCorrecaoEletronicaComponente::OnShow,
                          &TF_CartaCorrecaoEletronicaComponente::FormShow}});
    Q_DadosEmail->SQL().SetText(CartaCorrecaoSQL::EmailsComponente);
    F_CartaCorrecaoEletronicaComponente = this;
}

TF_CartaCorrecaoEletronicaComponente::~TF_CartaCorrecaoEletronicaComponente() {
    if (F_CartaCorrecaoEletronicaComponente == this)
        F_CartaCorrecaoEletronicaComponente = nullptr;
}

void TF_CartaCorrecaoEletronicaComponente::FormShow(rtl::TObject* Sender) {
    TF_CartaCorrecaoBase::FormShow(Sender);
    // Made anew at each show, for the company of that moment; the previous component goes, and
    // settings made on it go too.
    spdNFe = criarComponenteNFe(static_cast<int32_t>(empresa()));
}

// Nothing is cached: validaRetornoTratado pays one database read for each return it handles.
std::string TF_CartaCorrecaoEletronicaComponente::descricaoSituacao(const std::string& situacao) {
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(CartaCorrecaoSQL::DescricaoSituacao);
    q.ParamByName("situacao").SetAsString(situacao);
    q.Open();
    return q.FieldByName("DESCRICAO")->AsString();
}

void TF_CartaCorrecaoEletronicaComponente::validaException(const std::string& retorno) {
    validaExceptionCCe(retorno, "");
}

// The situacao field means two things. In a consult ("C") it is already the situation letter and
// is looked up directly. In a send it is the numeric status of the event: "135" becomes 135,
// situacaoEventoPorCStat turns that into a letter and the letter into a description. A code that
// is no number counts as 0.
void TF_CartaCorrecaoEletronicaComponente::validaRetornoTratado(const TRetornoManager& retSefaz,
                                                                const std::string& tipo) {
    TEstadoCCe& estado = EstadoCCe();
    if (tipo == "C") {
        estado.mensagem = retSefaz.descricaoRetorno;
        estado.situacao = descricaoSituacao(retSefaz.situacao);
        exibirLog(estado.mensagem, clBlack);
        return;
    }
    const std::string codigo = rtl::Trim(retSefaz.situacao);
    estado.situacao =
        descricaoSituacao(situacaoEventoPorCStat(static_cast<int>(rtl::StrToIntDef(codigo, 0))));
    // A refused letter leaves the raw code in situacao in place of a description, so the caller
    // can still tell which status came back.
    if (estado.situacao != kAutorizada) {
        estado.situacao = codigo;
        exibirLog(retSefaz.descricaoRetorno, clRed);
        return;
    }
    estado.protocolo = retSefaz.protocolo;
    exibirLog(retSefaz.descricaoRetorno, clGreen);
}

void TF_CartaCorrecaoEletronicaComponente::consultarNFeManagerEdoc() {
    const std::string retorno = spdNFe->ConsultarNF(chaveAcesso());
    validaException(retorno);
    TRetornoManager consulta;
    // Only the parsing is wrapped, so the warning prefix marks a return that could not be read; an
    // exception the component itself reported leaves validaException without it.
    try {
        consulta = formatarRetornoConsulta(lerRetornoConsulta(retorno), 0);
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TextosCCe::kAtencaoManager) + e.what());
    }
    validaRetornoTratado(consulta, "C");
}

bool TF_CartaCorrecaoEletronicaComponente::notaAutorizada() const {
    return EstadoCCe().situacao == kAutorizada;
}

// Also empty before FormShow has created the component. With the folder "xml" and the key K the
// result is xml/K-cce.xml.
std::string TF_CartaCorrecaoEletronicaComponente::arquivoXmlCCe() const {
    if (!spdNFe || spdNFe->DiretorioXmlDestinatario.empty())
        return "";
    return (std::filesystem::path(spdNFe->DiretorioXmlDestinatario) / (chaveAcesso() + "-cce.xml")).string();
}

void TF_CartaCorrecaoEletronicaComponente::transmitirCCe(const std::string& texto) {
    // A file an earlier letter of the note left would pass for this one's XML.
    const std::string arquivo = arquivoXmlCCe();
    // The error code overloads keep a missing or locked file from raising, which would stop the
    // send before it began.
    std::error_code ec;
    if (!arquivo.empty())
        std::filesystem::remove(arquivo, ec);
    const std::string retorno = spdNFe->EnviarCCe(chaveAcesso(), texto, dataHoraXml("", DataHoraServidor()),
                                                  Q_NFe->FieldByName("CODIGO_ORGAO_SEFAZ")->AsString(), "0",
                                                  idEvento, Q_NFe->FieldByName("FUSO_HORARIO")->AsString());
    validaException(retorno);
    const TRetornoManager evento = lerRetornoEventoCCe(retorno);
    // Set before the outcome is judged, so the return of a refused letter replaces the earlier
    // protocol as well.
    EstadoCCe().protocolo = evento.protocolo;
    validaRetornoTratado(evento, "T");
    // With no folder configured or no file written, xmlCarta_ keeps what it held.
    if (!arquivo.empty() && std::filesystem::exists(arquivo, ec))
        xmlCarta_ = LeArquivo(arquivo);
}

// Has to run before enviarEmail, which attaches whatever these two paths name. The XML is written
// here, while for the PDF only the path is chosen and the component writes the file.
void TF_CartaCorrecaoEletronicaComponente::prepararEmail() {
    const std::string xml = xmlDaCarta();
    arquivoXml_ = GravaNaPastaPrivada(chaveAcesso() + "-cce.xml", xml);
    arquivoPdf_ = PastaPrivadaTemporaria() + chaveAcesso() + "-cce.pdf";
    std::error_code ec;
    // Removed first, so that an export that writes nothing cannot leave an earlier letter's PDF to
    // be attached.
    std::filesystem::remove(arquivoPdf_, ec);
    spdNFe->ExportarCCe(xml, arquivoPdf_);
}

void TF_CartaCorrecaoEletronicaComponente::enviarEmail(const std::string& endereco) {
    fiscal::TEmailSettings& email = spdNFe->EmailSettings;
    email.ServidorSmtp = Q_DadosEmail->FieldByName("SERVIDOR_SMTP")->AsString();
    // A null port falls back to 587, the usual port for mail submission.
    email.Porta = static_cast<int>(Q_DadosEmail->FieldByName("PORTA_SMTP")->Value().AsInteger(587));
    email.Autenticacao = true;
    email.TimeOut = 60000;
    email.QtdeTentativas = 2;
    email.UseTLS = fiscal::utUseRequireTLS;
    email.EmailRemetente = Q_DadosEmail->FieldByName("EMAIL_REMETENTE")->AsString();
    email.Usuario = Q_DadosEmail->FieldByName("USUARIO_AUT_SMTP")->AsString();
    email.Senha = Q_DadosEmail->FieldByName("SENHA_EMAIL")->AsString();
    email.EmailDestinatario = endereco;
    // The settings belong to spdNFe and live on between sends, so addresses left from before would
    // get this letter too.
    email.CC.clear();
    email.CCo.clear();
    email.Assunto = TextosCCe::kAssunto;
    email.Mensagem = TextosCCe::kTextoEmail;
    spdNFe->EnviarNotaDestinatarioAnexos(arquivoPdf_, arquivoXml_);
    exibirLog(TextosCCe::kEnviandoEmail, clBlack);
}

// A letter whose XML was never stored is handed to the component as it is, empty.
void TF_CartaCorrecaoEletronicaComponente::visualizar() {
    // The event's sequence number in the PDF name keeps the letters of one note apart: key K with
    // event 2 gives K-cce-2.pdf.
    const std::string xml = xmlDaCarta();
    // The PDF of this letter, made now: never one another letter or the note's DANFE left behind.
    const std::string pdf = PastaPrivadaTemporaria() + chaveAcesso() + "-cce-" +
                            MainTable->FieldByName("SEQUENCIAL_EVENTO")->AsString() + ".pdf";
    std::error_code ec;
    std::filesystem::remove(pdf, ec);
    spdNFe->ExportarCCe(xml, pdf);
    // True only when this export wrote the file, since the old one has just been removed; without
    // a file nothing opens.
    if (std::filesystem::exists(pdf, ec))
        AbreArquivo(pdf);
}

void TF_CartaCorrecaoEletronicaComponente::imprimir() {
    spdNFe->ImprimirCCe(xmlDaCarta(), "");
}

void TF_CartaCorrecaoEletronicaComponente::aposNovaCarta() {
    // Closed and opened again, so that what is read from the note next comes from the database as
    // it stands after the new letter.
    Q_NFe->Close();
    Q_NFe->ParamByName("id_nota_fiscal").SetAsFloat(idNotaFiscal());
    Q_NFe->Open();
}
