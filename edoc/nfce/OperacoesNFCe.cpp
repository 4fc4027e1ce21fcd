// The receipt operations' set-up, receipt log, status, server date and the small shared services.
#include <array>

#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfce/NFCeSQL.h"
#include "edoc/nfce/U_CupomRotinas.h"
#include "edoc/nfce/U_OperacoesNFCe.h"
#include "edoc/nfce/U_RetornoNFCe.h"
#include "edoc/nfce/U_TX2NFCe.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

TOperacoesNFCe::TOperacoesNFCe(rtl::TComponent* owner, bool nativo) : rtl::TComponent(owner), Nativo(nativo) {
    Manager = rtl::NewOwned<TManagerAPI>(this, nativo);
    // The queries get only their name and text here. abrirParametrosPDV and abrirCupom set the
    // connection and parameters at each opening, so the constructor never touches the database
    // through them.
    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = rtl::NewOwned<db::TFDQuery>(this);
        q->SetName(nome);
        q->SQL().SetText(sql);
        return q;
    };
    Q_Parametros_NFCe_DBE = consulta("Q_Parametros_NFCe_DBE", NFCeSQL::ParametrosPDV);
    Q_NFCe = consulta("Q_NFCe", NFCeSQL::Cupom);
    Q_Cancelamento_NFCe = consulta("Q_Cancelamento_NFCe", NFCeSQL::CancelamentoCupom);
    TX2 = rtl::NewOwned<TTX2NFCe>(this, nativo);
}

TOperacoesNFCe::~TOperacoesNFCe() = default;

// Closing first lets the connection and parameters change and makes Open read the row again, even
// for the same terminal.
void TOperacoesNFCe::abrirParametrosPDV(int32_t empresa, double sequencialPDV) {
    Q_Parametros_NFCe_DBE->Close();
    Q_Parametros_NFCe_DBE->SetConnection(&ConexaoPDV());
    Q_Parametros_NFCe_DBE->ParamByName("CODIGO_EMPRESA")
        .SetValue(rtl::Variant(static_cast<int64_t>(empresa)));
    Q_Parametros_NFCe_DBE->ParamByName("SEQUENCIAL_PDV").SetAsFloat(sequencialPDV);
    Q_Parametros_NFCe_DBE->Open();
}

void TOperacoesNFCe::setarParametrosEDocNFCe(int32_t empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                             TOrigemEnvio_Log Origem_Envio_log) {
    FtipoConexao = tipoConexao;
    db::TDataSet* parametros = nullptr;
    if (tipoConexao == tcDBE) {
        abrirParametrosPDV(empresa, Sequencial_PDV);
        parametros = Q_Parametros_NFCe_DBE;
    } else {
        Manager->codigoEmpresa = empresa;
        Manager->carregarParametros();
        parametros = Manager->Q_Parametros;
    }
    // Without a parameters row the Manager's address, header and delimiter and the log origin stay
    // as they were, though FtipoConexao has already changed.
    if (parametros->IsEmpty())
        return;
    auto texto = [parametros](const char* coluna) { return parametros->FieldByName(coluna)->AsString(); };
    static constexpr std::array<std::pair<const char*, const char*>, 6> obrigatorios = {{
        {"EDOC_HOST", TextosManager::kHost},
        {"EDOC_PORTA", TextosManager::kPorta},
        {"EDOC_GRUPO", TextosManager::kGrupo},
        {"EDOC_USUARIO", TextosManager::kUsuario},
        {"EDOC_SENHA", TextosManager::kSenha},
        {"EDOC_DELIMITADOR", TextosManager::kDelimitador},
    }};
    // The first blank column in the table's order stops the set-up with its own message; a value
    // of spaces alone counts as blank.
    for (const auto& [coluna, mensagem] : obrigatorios)
        if (rtl::Trim(texto(coluna)).empty())
            throw rtl::Exception(mensagem);
    // The cookie refuses values that would end the header; nothing changes before it is made.
    const std::string cookie =
        linhaCookieManager(texto("CNPJ"), texto("EDOC_GRUPO"), texto("EDOC_USUARIO"), texto("EDOC_SENHA"));
    Manager->ServerURL = "http://" + texto("EDOC_HOST") + ":" + texto("EDOC_PORTA");
    // Cleared first so that a repeated set-up leaves one cookie line instead of adding another to
    // the last one.
    Manager->IdHTTP1->Request.CustomHeaders.Clear();
    Manager->IdHTTP1->Request.CustomHeaders.Add(cookie);
    Manager->delimitador = texto("EDOC_DELIMITADOR");
    fOrigemEnvioNota = Origem_Envio_log;
}

// Writes to two places: the receipt's row, when the origin is the point of sale or the sending
// thread and there is an id, and the memo, when there is one. An Ocorrencia equal to kGravar is a
// command and not text: it forces the store from any origin and is not shown. The store comes
// first, so it holds the memo without the new line: after A, B and C were logged the row has A and
// B, and a call with kGravar stores all three.
void TOperacoesNFCe::RegistrarLogNFCe(const std::string& Ocorrencia, TMemo* mmFita, double idCupom) {
    const bool gravar = Ocorrencia == TextosNFCe::kGravar;
    if ((fOrigemEnvioNota == oePDV || fOrigemEnvioNota == oeThreadEnvio || gravar) && idCupom > 0) {
        try {
            std::string buffer = "   ";
            if (mmFita)
                buffer = mmFita->Lines->Text();
            // From this origin the memo's text is appended to the sale log already stored, so that
            // what is written back keeps the earlier log.
            if (fOrigemEnvioNota == oeGerenciadoreDOC && gravar) {
                rtl::TStringList memo;
                memo.SetText(valorNoPDV(NFCeSQL::LogVenda, {{"ID_CUPOM", idCupom}}).AsString());
                memo.Add(rtl::TrimRight(buffer));
                buffer = memo.Text();
            }
            // With a memo its whole text is written as the sale log; without one only this
            // occurrence goes out, through the send statement.
            if (mmFita)
                executarNoPDV(NFCeSQL::GravaLogVenda, {{"LOG", buffer}, {"ID_CUPOM", idCupom}});
            else
                executarNoPDV(NFCeSQL::GravaLogEnvio, {{"LOG", Ocorrencia}, {"ID_CUPOM", idCupom}});
        } catch (const rtl::Exception& E) {
            // The error leaves the method here, so a line that could not be stored is not added to
            // the memo either.
            throw rtl::Exception(TextosNFCe::kErroLog + E.Message);
        }
    }
    if (mmFita && !gravar)
        mmFita->Lines->Add("   " + Ocorrencia);
}

void TOperacoesNFCe::escrever(TMemo* mmFita, double idCupom, const std::string& linha, TColor cor,
                              bool negrito) {
    // The attributes apply to text added afterwards, so they are set before the line is logged and
    // put back to plain black after it.
    if (mmFita) {
        mmFita->SelAttributes->Color = cor;
        mmFita->SelAttributes->Style = negrito ? TFontStyles{fsBold} : TFontStyles{};
    }
    RegistrarLogNFCe(linha, mmFita, idCupom);
    if (mmFita) {
        mmFita->SelAttributes->Color = clBlack;
        mmFita->SelAttributes->Style = TFontStyles{};
    }
}

TStatusNFCe TOperacoesNFCe::ConsultarStatusNFCe(TMemo* mmFita) {
    try {
        // Receipt id 0 keeps the status messages out of the database: they go to the memo alone.
        RegistrarLogNFCe(TextosNFCe::kConsultandoStatus, mmFita, 0);
        const std::string retorno = Manager->Get("/ManagerAPIWeb/nfce/status");
        TStatusNFCe status = ValidarStatusNFCe(retorno);
        RegistrarLogNFCe("   " + retorno, mmFita, 0);
        return status;
    } catch (const std::exception& E) {
        // Callers get rtl::Exception with the same text, whichever standard exception was raised
        // inside.
        throw rtl::Exception(E.what());
    }
}

TStatusNFCe TOperacoesNFCe::ConsultarStatusNFe(TMemo* mmFita) {
    try {
        const std::string retorno = Manager->Get("/ManagerAPIWeb/nfe/status");
        TStatusNFCe status;
        // An expired certificate is not raised as an error: the reply skips validation, the status
        // returned is a default one, and the reply is still logged.
        if (!certificadoVencido(retorno)) {
            Manager->validaException(retorno);
            status = ValidarStatusNFeParametros(retorno);
        }
        RegistrarLogNFCe("   " + retorno, mmFita, 0);
        return status;
    } catch (const std::exception& E) {
        throw rtl::Exception(E.what());
    }
}

// An assigned handler decides alone; the text search, which ignores case, runs only without one.
bool TOperacoesNFCe::certificadoVencido(const std::string& retorno) {
    if (OnCertificadoVencido)
        return OnCertificadoVencido(retorno);
    return rtl::Pos("CERTIFICADO VENCIDO EM", rtl::AnsiUpperCase(retorno)) > 0;
}

bool TOperacoesNFCe::verificarManagerAtivoNFCe() {
    return rtl::Pos("EXCEPTION", rtl::UpperCase(Manager->Get("/ManagerAPIWeb/nfce/modo"))) == 0;
}

void TOperacoesNFCe::CarregarMotivosContingenciaNFCe(TComboBox& Combo) {
    // Reopened with the connection and parameters the query already has; none are set here.
    if (!Q_Parametros_NFCe_DBE->Active())
        Q_Parametros_NFCe_DBE->Open();
    std::string resto = Q_Parametros_NFCe_DBE->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString();
    // Splits the reasons at semicolons, dropping blank ones. With "CHUVA; ;REDE", p is 6 and CHUVA
    // is added; " ;REDE" remains, its blank part is skipped; then REDE has no semicolon, is added
    // and ends the loop. Items already in the combo stay.
    while (!rtl::Trim(resto).empty()) {
        const int p = rtl::Pos(";", resto);
        const std::string motivo = rtl::Trim(p == 0 ? resto : rtl::Copy(resto, 1, p - 1));
        if (!motivo.empty())
            Combo.Items->Add(motivo);
        if (p == 0)
            break;
        rtl::Delete(resto, 1, p);
    }
    Combo.ItemIndex = -1;
}

// Replaces any failure's text with one fixed message; ServerDate lets the original error through.
rtl::TDateTime TOperacoesNFCe::fDataServidor() {
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw rtl::Exception(TextosNFCe::kErroDataServidor);
    }
}

rtl::TDateTime TOperacoesNFCe::ServerDate() {
    return valorNoPDV(NFCeSQL::DataServidor).AsDateTime();
}

std::string TOperacoesNFCe::GetNomeDiretorioTemp() {
    return diretorioTemporario();
}

db::TCustomConnection& TOperacoesNFCe::conexaoPorTipo(TTipoConexao tipo) {
    if (tipo == tcDBE)
        return ConexaoPDV();
    return *db::Session->OpenDatabase("Data_Base");
}

void TOperacoesNFCe::executarNoPDV(const std::string& sql, const std::map<std::string, rtl::Variant>& valores,
                                   const std::string& falha) {
    try {
        ConexaoPDV().Execute(sql, valores);
    } catch (const rtl::Exception& E) {
        // With no prefix the original exception goes on untouched; otherwise a new one carries the
        // prefix and the original message.
        if (falha.empty())
            throw;
        throw rtl::Exception(falha + E.Message);
    }
}

// Gives the first column of the first row, or an empty Variant when no row comes back. The text is
// set before the values because the parameters are found by parsing it.
rtl::Variant TOperacoesNFCe::valorNoPDV(const std::string& sql,
                                        const std::map<std::string, rtl::Variant>& valores) {
    db::TFDQuery q(nullptr);
    q.SetConnection(&ConexaoPDV());
    q.SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        q.ParamByName(nome).SetValue(valor);
    q.Open();
    return q.IsEmpty() ? rtl::Variant() : q.Fields()[0]->Value();
}

void TOperacoesNFCe::abrirCupom(double id_cupom) {
    Q_NFCe->Close();
    Q_NFCe->SetConnection(&ConexaoPDV());
    Q_NFCe->ParamByName("P_ID_CUPOM").SetAsFloat(id_cupom);
    Q_NFCe->Open();
}

// For teNFCE and "status" this gives "/ManagerAPIWeb/nfce/status"; any other type takes the nfe
// path.
std::string TOperacoesNFCe::caminho(TTipoEnvioNFCe tipo, const std::string& operacao) const {
    return std::string("/ManagerAPIWeb/") + (tipo == teNFCE ? "nfce/" : "nfe/") + operacao;
}

std::string TOperacoesNFCe::descricaoSituacaoNFCe(const std::string& situacao) {
    try {
        return valorNoPDV(NFCeSQL::DescricaoSituacao, {{"SITUACAO", situacao}}).AsString();
    } catch (const rtl::Exception& E) {
        // A failed lookup only warns and gives an empty text, so the caller's operation goes on
        // without the description.
        MessageDlg(std::string(TextosNFCe::kErroSituacao) + "\r" + E.Message, mtWarning, {mbOK});
        return "";
    }
}
