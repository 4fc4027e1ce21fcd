// The NFS-e tab of both managers, over the document-manager server: the list and its selection, the lot
// send of the RPS (with an RPS the server already holds consulted instead, and the manual key offered for
// each one sent), resolve by integration id then by RPS, the recording of each consult line, the discard of
// a server copy, the status button and the e-mail re-send through the server.
#include "edoc/nfse/AbaNFSe.h"

#include <cmath>
#include <memory>

#include "edoc/JanelasAuxiliares.h"
#include "edoc/SelecaoGradeEdoc.h"
#include "edoc/TextosEdocJanela.h"
#include "edoc/U_GravacaoNFe.h"
#include "edoc/U_NFeRotinas.h"
#include "edoc/manager_api/RespostaManager.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/nfse/NFSeSQL.h"
#include "edoc/nfse/TextosNFSe.h"
#include "edoc/nfse/U_ConsultasNFSe.h"
#include "edoc/nfse/U_RetornoNFSe.h"
#include "edoc/tx2/U_TX2NFSe.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
namespace TA = TextosNFSeAba;

namespace {

// The first line of a consult reply; the server answers one line per document.
std::string PrimeiraLinhaNFSe(const std::string& resposta) {
    const std::vector<std::string> linhas = linhasRetorno(resposta);
    return linhas.empty() ? std::string() : linhas.front();
}

// The note's id as the server keeps it (its integration id).
std::string IdNFSe(double id) {
    return std::to_string(std::llround(id));
}

} // namespace

AbaNFSe::AbaNFSe(IContextoEdoc& contexto, TTX2NFSe& tx2) : AbaEdocBase(contexto), TX2NFSe(&tx2) {}

void AbaNFSe::registrarRotinasNFSe() {
    using O = OperacaoEdoc;
    const TipoDocumentoEdoc nfse = TipoDocumentoEdoc::NFSe;
    registrarRotina(O::Envia, nfse, [this] { enviarNFSeSelecionadas(*selecionarNFSe()); });
    registrarRotina(O::Resolve, nfse, [this] { resolverNFSeSelecionadas(*selecionarNFSe()); });
    registrarRotina(O::AtualizaStatus, nfse, [this] { atualizarStatusNFSe(); });
    registrarRotina(O::ReenviaEmail, nfse, [this] { gerenciaReenvioemailsNFSe(*selecionarNFSe()); });
    registrarRotina(O::Cancela, nfse, [this] { cancelarNFSeSelecionadas(); });
}

bool AbaNFSe::prepararNFSe(int32_t chave) {
    mostrarSomenteAba(TabSheetNFSe);
    btnExportaRomaneioExcel->Visible = false;
    btnComprovantes->Visible = false;
    Q_NFSe->Close();
    Q_NFSe->ParamByName("chave").SetAsInteger(chave);
    Q_NFSe->Open();
    Panel4->Visible = true;
    if (Q_NFSe->IsEmpty()) {
        MessageDlg(TextosEdocJanela::kSemDocumentoProprio, mtWarning, {mbOK});
        return false;
    }
    ManagerAPI->codigoEmpresa = Q_NFSe->FieldByName("CODIGO_EMPRESA")->AsFloat();
    // The NFS-e go through the document-manager server: its client is set up, not only the parameters.
    ManagerAPI->carregarParametros(rtl::Variant());
    VerificaVencimentoCertificado("nfse");
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty())
        carregarMotivosContingencia(Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA")->AsString());
    const bool utilizaNFe = carregarParametrosVendas();
    Panel1->Visible = utilizaNFe;
    Pnl_Impressao->Visible = !utilizaNFe;
    Height = utilizaNFe ? 600 : 607 - Panel1->Height();
    BtnCancelaFormulario->Enabled = utilizaNFe;
    carregarModosNFSe();
    comboModo->ItemIndex = 0;
    return true;
}

void AbaNFSe::Q_NFSeAfterOpen(db::TDataSet* DataSet) {
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR_TOTAL")))
        f->SetDisplayFormat("#,0.00");
}

void AbaNFSe::carregarModosNFSe() {
    comboModo->Items->Clear();
    comboModo->Items->Add("Normal");
}

// Q_NFSeSelecionada has no statement of its own: the NFS-e selection is read through Q_NFeSelecionada.
db::TDataSet* AbaNFSe::selecionarNFSe() {
    LimpaClausulaIn(1);
    if (Q_NFSe->Active())
        gravarSelecaoGrid(*cxGridNFSeDBTb, "ID_NOTA_FISCAL", nullptr);
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

std::string AbaNFSe::parametroNFSe(const char* campo) const {
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty())
        throw rtl::Exception(TextosManager::kNaoConfigurado);
    return Q_Parametros->FieldByName(campo)->AsString();
}

void AbaNFSe::enviarNFSeSelecionadas(db::TDataSet& query) {
    if (!verificaSelecaoEnvio("E"))
        return;
    RichProgresso->Lines->Clear();
    try {
        enviarNFSe(query);
        exibirLog("", clBlack);
        processarBoletosFaturamento(query);
        restaurarSelecao(query);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        registrarFalha(query, e.what());
    }
}

void AbaNFSe::informarChaveNFSe(const std::string& numero) {
    if (JanelasAuxiliaresEdoc().ChaveNFSe)
        JanelasAuxiliaresEdoc().ChaveNFSe(contexto_.Janela(), numero);
}

void AbaNFSe::enviarNFSe(db::TDataSet& query) {
    exibirLog(TA::kMontandoLote, clBlack);
    const std::string cidade = parametroNFSe("CIDADE");
    rtl::TStringList texto;
    texto.Add("formato=tx2");
    if (!layoutBirigui(cidade))
        texto.Add("padrao=TecnoNFSe");
    texto.Add("nomecidade=" + cidade);
    TX2NFSe->cidade = cidade;
    for (query.First(); !query.Eof(); query.Next()) {
        const double id = query.FieldByName("ID_NOTA_FISCAL")->AsFloat();
        setarSituacaoNFeProcessamento(id);
        atualizarDadosNFeGrid(query);
        TNFe nota;
        nota.id_nota = static_cast<int32_t>(id);
        std::unique_ptr<rtl::TStringList> rps;
        try {
            TX2NFSe->gerarNFSe(nota);
        } catch (...) {
            rps.reset(nota.NFe);
            throw;
        }
        rps.reset(nota.NFe);
        texto.AddStrings(*rps);
        exibirLog("NFSe " + query.FieldByName("NUMERO_DOCUMENTO")->AsString() + TA::kAdicionada, clBlack);
    }
    // The in-process manager's key dialog names the lot's last note; the server manager's the note of each
    // reply line.
    const std::string ultimaNota =
        query.IsEmpty() ? std::string() : query.FieldByName("NUMERO_DOCUMENTO")->AsString();
    exibirLog(TA::kEnviandoLote, clBlack);
    rtl::TStringList campos;
    campos.Add(linhaFormulario("arquivo", texto.Text()));
    const std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/nfse/envia", campos);
    for (std::string linha : linhasRetorno(resposta)) {
        try {
            if (erroNFSeJaExiste(linha)) {
                linha = consultarNFSeExistente(linha);
            } else {
                const std::vector<std::string> campo = ManagerAPI->separarCampos(linha);
                if (campo.empty() || campo.front().empty())
                    break;
                ManagerAPI->validaException(linha);
                if (Nativo)
                    informarChaveNFSe(ultimaNota);
                else if (campo.size() > 1 && query.Locate("ID_NOTA_FISCAL", rtl::Variant(campo[1])))
                    informarChaveNFSe(query.FieldByName("NUMERO_DOCUMENTO")->AsString());
                rtl::TStringList resolve;
                resolve.Add(linhaFormulario("NomeCidade", cidade));
                resolve.Add(linhaFormulario("Handle", campo.front()));
                ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/nfse/resolve", resolve));
                linha = consultarNFSePorHandle(campo.front());
            }
            ManagerAPI->validaException(linha);
            TRetornoManager retorno = interpretarRetornoNFSe(linha, ManagerAPI->delimitador);
            conferirRetornoNFSe(query, retorno);
            setarSituacaoNFSe(retorno);
            exibirLogRetorno(retorno, "NFS-e");
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(e.what(), clRed);
            restaurarSelecao(query);
        }
    }
}

void AbaNFSe::conferirRetornoNFSe(db::TDataSet& query, const TRetornoManager& retorno) {
    // A reply line that names no note of this lot would record another note's outcome.
    if (!query.Locate("ID_NOTA_FISCAL", rtl::Variant(retorno.id_documento)))
        throw rtl::Exception(TA::kRetornoOutraNota + retorno.chaveAcesso);
}

void AbaNFSe::setarSituacaoNFSe(const TRetornoManager& retorno) {
    const double id = retorno.id_documento;
    const std::string& s = retorno.situacao;
    if (s == "A") {
        setarSituacaoNFeAutorizada(retorno.protocolo, retorno.dataAutorizacao, s, id);
    } else if (s == "G") {
        setarSituacaoNFeDenegada(id);
    } else if (s == "C") {
        setarSituacaoNFeCancelada(id, retorno.protocoloCancelamento, retorno.dataCancelamento, "",
                                  CancellationAnswer{});
    } else if (s == "P") {
        setarSituacaoNFeProcessamento(id);
    } else if (s == "D") {
        descartarNFSe(id);
        setarSituacaoNFeDigitacao(id);
    }
}

void AbaNFSe::descartarNFSe(double id_nota_fiscal) {
    try {
        std::string handle;
        buscarHandleNFSe(handle, id_nota_fiscal);
        rtl::TStringList campos;
        campos.Add(linhaFormulario("NomeCidade", parametroNFSe("CIDADE")));
        campos.Add(linhaFormulario("handle", handle));
        ManagerAPI->validaException(ManagerAPI->Post("/ManagerAPIWeb/nfse/descarta", campos));
    } catch (const std::exception& e) {
        throw rtl::Exception(std::string(TA::kDescartar) + e.what());
    }
}

void AbaNFSe::buscarHandleNFSe(std::string& handle, double id_nota_fiscal) {
    const std::string cnpj = parametroNFSe("CNPJ");
    const std::string id = IdNFSe(id_nota_fiscal);
    const std::string resposta = rtl::Trim(PrimeiraLinhaNFSe(ManagerAPI->Get(consultaHandleNFSe(cnpj, id))));
    if (!nfseLocalizada(resposta) || resposta.empty())
        throw rtl::Exception(TA::kNaoEncontradaManager + cnpj + TA::kCodigoIntegracao + id);
    ManagerAPI->validaException(resposta);
    handle = resposta;
}

std::string AbaNFSe::consultarNFSePorHandle(const std::string& handle) {
    return PrimeiraLinhaNFSe(ManagerAPI->Get(consultaNFSePorHandle(handle)));
}

std::string AbaNFSe::consultarNFSePorIntegracao(const std::string& id) {
    return PrimeiraLinhaNFSe(ManagerAPI->Get(consultaNFSePorIntegracao(id)));
}

std::string AbaNFSe::consultarNFSePorRps(const std::string& cnpj, const std::string& rps,
                                         const std::string& serie) {
    return PrimeiraLinhaNFSe(ManagerAPI->Get(consultaNFSePorRps(cnpj, rps, serie)));
}

std::string AbaNFSe::consultarNFSeExistente(const std::string& linha) {
    std::string rps, serie;
    if (!rpsDoErroJaExiste(linha, rps, serie))
        throw rtl::Exception(TA::kRpsNaoIdentificado + linha);
    return consultarNFSePorRps(parametroNFSe("CNPJ"), rps, serie);
}

void AbaNFSe::resolverNFSeSelecionadas(db::TDataSet& query) {
    if (!verificaSelecaoEnvio("R"))
        return;
    RichProgresso->Lines->Clear();
    exibirLog(TA::kResolvendo, clBlack);
    try {
        for (query.First(); !query.Eof(); query.Next()) {
            try {
                resolverNFSe(query);
            } catch (const rtl::EAbort&) {
                throw;
            } catch (const std::exception& e) {
                exibirLog(e.what(), clRed);
                restaurarSelecao(query);
            }
        }
        exibirLog("", clBlack);
        restaurarSelecao(query);
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        registrarFalha(query, e.what());
    }
}

void AbaNFSe::resolverNFSe(db::TDataSet& query) {
    const double id = query.FieldByName("ID_NOTA_FISCAL")->AsFloat();
    const std::string numero = query.FieldByName("NUMERO_DOCUMENTO")->AsString();
    exibirLog("NFSe " + numero, clBlack);
    exibirLog(TA::kPrimeiraTentativa, clBlack);
    std::string linha = consultarNFSePorIntegracao(IdNFSe(id));
    ManagerAPI->validaException(linha);
    if (!nfseLocalizada(linha)) {
        exibirLog(TA::kNaoLocalizada, clBlack);
        exibirLog(TA::kSegundaTentativa, clBlack);
        linha = consultarNFSePorRps(parametroNFSe("CNPJ"), numero, query.FieldByName("SERIE")->AsString());
        ManagerAPI->validaException(linha);
    }
    if (!nfseLocalizada(linha) || rtl::Trim(linha).empty()) {
        setarSituacaoNFeDigitacao(id);
        exibirLog(TA::kEnvieNovamente, clBlack);
        return;
    }
    exibirLog(TA::kResolvendoNFSe, clBlack);
    TRetornoManager retorno = interpretarRetornoNFSe(linha, ManagerAPI->delimitador);
    if (retorno.id_documento != id)
        throw rtl::Exception(TA::kRetornoOutraNota + retorno.chaveAcesso);
    setarSituacaoNFSe(retorno);
    exibirLogRetorno(retorno, "NFS-e");
}

void AbaNFSe::atualizarStatusNFSe() {
    if (!btnAtualizaStatus->Enabled())
        return;
    // No request: the municipalities have no status service; the failure panel goes and the buttons come
    // back. Atualiza stays enabled, since no timer will enable it again.
    verificarCertificadoVencido("");
    lblAmbiente->Caption = "Produção";
    comboModo->ItemIndex = 0;
    comboModo->Enabled = false;
    GroupBoxMotivoContingencia->Visible = false;
    lblSefaz->Caption = "-";
    lblScan->Caption = "-";
    TimerAtualizaStatus->Enabled = false;
}

void AbaNFSe::verificaSelecaoReenviarEmailNFSe(db::TDataSet& query) {
    std::string numeros;
    int contador = 0;
    for (query.First(); !query.Eof(); query.Next(), ++contador) {
        const std::string situacao = query.FieldByName("SITUACAO")->AsString();
        if (situacao != "A" && situacao != "C")
            numeros += (numeros.empty() ? "" : ",") + query.FieldByName("NUMERO_DOCUMENTO")->AsString();
    }
    if (!numeros.empty()) {
        MessageDlg(TA::kEmailSituacao + numeros + TA::kEmailSituacaoFim, mtWarning, {mbOK});
        rtl::Abort();
    }
    if (contador == 0) {
        MessageDlg(TA::kSelecioneNFSe, mtWarning, {mbOK});
        rtl::Abort();
    }
}

void AbaNFSe::gerenciaReenvioemailsNFSe(db::TDataSet& query) {
    verificaSelecaoReenviarEmailNFSe(query);
    if (MessageDlg(TA::kReenviarEmail, mtConfirmation, mbYesNo) != mrYes)
        return;
    RichProgresso->Lines->Clear();
    gerenciaEnvioemailsNFSe(query);
}

void AbaNFSe::gerenciaEnvioemailsNFSe(db::TDataSet& query) {
    habilitaBotoes(false, false);
    rtl::ScopeExit habilita([this] { habilitaBotoes(true, false); });
    for (query.First(); !query.Eof(); query.Next())
        enviarEmailNFSe(query.FieldByName("CHAVE_ACESSO")->AsString(),
                        static_cast<int32_t>(query.FieldByName("ID_NOTA_FISCAL")->AsInteger()),
                        query.FieldByName("ID_ENTIDADE_DEST")->AsFloat(),
                        query.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                        query.FieldByName("NOME_DEST")->AsString());
}

void AbaNFSe::enviarEmailNFSe(const std::string& /*chave_acesso*/, int32_t id_nota_fiscal,
                              double id_entidade_dest, const std::string& numero,
                              const std::string& nome_dest) {
    try {
        exibirLog(TA::kConfigurandoEmail, clBlack);
        exibirLog(TA::kCarregandoParametros, clBlack);
        auto emails = NewQuery({"/*PRG# 6773*/ SELECT EMAIL FROM DURNA_VEN.ENTIDADE_EMAIL"
                                " WHERE ID_ENTIDADE = :id_entidade AND TIPO = 'FA' ORDER BY EMAIL"});
        emails->ParamByName("id_entidade").SetAsFloat(id_entidade_dest);
        emails->Open();
        if (emails->IsEmpty()) {
            exibirLog(TA::kSemEmail + nome_dest + ", nota :" + numero, clRed);
            return;
        }
        for (; !emails->Eof(); emails->Next()) {
            std::string handle;
            buscarHandleNFSe(handle, id_nota_fiscal);
            rtl::TStringList campos;
            campos.Add(linhaFormulario("EmailTomador", rtl::Trim(emails->FieldByName("EMAIL")->AsString())));
            campos.Add(linhaFormulario("Handle", handle));
            campos.Add(linhaFormulario("CNPJ", parametroNFSe("CNPJ")));
            campos.Add(linhaFormulario("NomeCidade", parametroNFSe("CIDADE")));
            // The in-process manager sends the empty copy lines; the server manager leaves them out.
            if (Nativo) {
                campos.Add(linhaFormulario("EmailCCo", ""));
                campos.Add(linhaFormulario("EmailCC", ""));
            }
            campos.Add(linhaFormulario("Assunto", TA::kAssunto + numero));
            campos.Add(linhaFormulario("Texto", TA::kTexto + numero));
            exibirLog(TA::kEnviandoEmail, clBlack);
            std::string resposta = ManagerAPI->Post("/ManagerAPIWeb/nfse/email", campos);
            exibirLog(TA::kRecuperandoRetorno, clBlack);
            ManagerAPI->validaException(resposta);
            resposta = rtl::StringReplace(resposta, "OK,", "", {rtl::rfReplaceAll});
            exibirLog(resposta + "! Nota: " + numero + " ! Destinatário :" + nome_dest, clGreen);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, !Nativo);
        exibirLog(e.what(), clRed);
    }
}

void gerenciarNFSeEmpresa(int32_t empresa) {
    LimpaClausulaIn(NFSeSQL::kChaveCaller);
    auto q = NewQuery({NFSeSQL::NFSeEmpresa});
    q->ParamByName("empresa").SetAsInteger(empresa);
    q->Open();
    for (; !q->Eof(); q->Next())
        InsereClausulaIn(NFSeSQL::kChaveCaller, q->Fields()[0]->Value());
    criarGerenciadorEdoc(empresa, 0)->gerenciarNFSe(NFSeSQL::kChaveCaller);
}
