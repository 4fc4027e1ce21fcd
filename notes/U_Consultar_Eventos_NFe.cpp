#include "notes/U_Consultar_Eventos_NFe.h"

#include <fstream>

#include "edoc/U_ComponentesFiscais.h"
#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "edoc/returns/U_RetornoSefaz.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "notes/ConsultarEventosNFeSQL.h"
#include "notes/RespostaEventos.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/StrUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

namespace {

constexpr const char* kCaminhoConsulta =
    "/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,xmldestinatario"
    "&Visao=TspdVWEventos&Filtro=chavenota=";

// The rows of the grid one by one with the controls still, back to the row that was current.
template <class F> void PercorreEventos(db::TQuery* q, F&& f) {
    if (!q->Active())
        return;
    const db::TBookmark atual = q->GetBookmark();
    q->DisableControls();
    for (q->First(); !q->Eof(); q->Next())
        f();
    q->GotoBookmark(atual);
    q->EnableControls();
}

} // namespace

TF_Consultar_Eventos_NFe* F_Consultar_Eventos_NFe = nullptr;

void ConsultarEventosNFe(rtl::TComponent* owner, double id_nota_fiscal) {
    TGlobalFormRef libera(F_Consultar_Eventos_NFe);
    F_Consultar_Eventos_NFe = NewForm<TF_Consultar_Eventos_NFe>(owner ? owner : Application);
    F_Consultar_Eventos_NFe->ConsultaEventosNFe(id_nota_fiscal);
}

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(rtl::TComponent* AOwner) : TF_Print_Form5(AOwner) {
    ReadFormResource(*this, TF_Consultar_Eventos_NFe_Components::kResourceName,
                     TF_Consultar_Eventos_NFe_Components::Fields());
    IdHTTP1 = rtl::NewOwned<net::TIdHTTP>(this);
    IdHTTP1->AllowCookies = true;
    Q_NFe->SQL().SetText(ConsultarEventosNFeSQL::NFe());
    Q_Eventos->SQL().SetText(ConsultarEventosNFeSQL::Eventos);
    Q_ParametrosEDoc->SQL().SetText(ConsultarEventosNFeSQL::Parametros);

    vcl::BindHandlers(
        *this,
        {
            {"B_Exportar", &vcl::TSpeedButton::OnClick, &TF_Consultar_Eventos_NFe::B_ExportarClick},
            {"b_SelecionarTodos", &vcl::TButton::OnClick, &TF_Consultar_Eventos_NFe::b_SelecionarTodosClick},
            {"b_DesmarcarTodos", &vcl::TButton::OnClick, &TF_Consultar_Eventos_NFe::b_DesmarcarTodosClick},
            {"b_InverterSelecao", &vcl::TButton::OnClick, &TF_Consultar_Eventos_NFe::b_InverterSelecaoClick},
            {"Q_NFe", &db::TQuery::AfterOpen, &TF_Consultar_Eventos_NFe::Q_NFeAfterOpen},
        });
}

void TF_Consultar_Eventos_NFe::SetCNPJDestinatario(const std::string& valor) {
    cnpjDestinatario = valor;
}

void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(double id_nota_fiscal) {
    Q_NFe->Close();
    Q_NFe->ParamByName("id_nota_fiscal").SetValue(id_nota_fiscal);
    Q_NFe->Open();
    Q_Eventos->Close();
    Q_Eventos->ParamByName("id_nota_fiscal").SetValue(id_nota_fiscal);
    Q_Eventos->Open();
    ShowModal();
}

void TF_Consultar_Eventos_NFe::Q_NFeAfterOpen(db::TDataSet* DataSet) {
    if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FindField("VALOR_TOTAL")))
        f->SetDisplayFormat("###,###,##0.00");
}

void TF_Consultar_Eventos_NFe::FormShow(TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    B_Imprime->Enabled = true;
}

void TF_Consultar_Eventos_NFe::B_VisualizaClick(TObject*) {
    Q_NFe->Close();
    Q_Eventos->Close();
    Close();
}

void TF_Consultar_Eventos_NFe::B_ImprimeClick(TObject*) {
    B_Imprime->Enabled = false;
    if (!Q_NFe->Active() || Q_NFe->IsEmpty())
        return;
    if (lerMensageiro(static_cast<int32_t>(Q_NFe->FieldByName("codigo_empresa")->AsInteger())) == "N")
        LocalizarEventosComponente();
    else
        LocalizarEventosManager();
}

bool TF_Consultar_Eventos_NFe::EventoConhecido(const char* sql, const char* parametro, const Variant& valor) {
    auto q = NewQuery({sql});
    q->ParamByName("id_nota_fiscal").SetValue(Q_NFe->FieldByName("id_nota_fiscal")->Value());
    q->ParamByName(parametro).SetValue(valor);
    q->Open();
    return q->FieldByName("n")->Value().AsInteger(0) > 0;
}

void TF_Consultar_Eventos_NFe::InsereEvento(const Variant& handle, rtl::TDateTime dataHora,
                                            const std::string& tipo, const std::string& protocolo,
                                            const std::string& situacao, const std::string& motivo,
                                            const std::string& xml) {
    auto q = NewQuery({ConsultarEventosNFeSQL::InsereEvento});
    q->ParamByName("id").SetValue(ProximoSequencial("DURNA_NFE.SQ_NOTA_FISCAL_EVENTOS"));
    q->ParamByName("id_nota_fiscal").SetValue(Q_NFe->FieldByName("id_nota_fiscal")->Value());
    q->ParamByName("handle_edoc").SetValue(handle);
    q->ParamByName("data_hora").SetValue(Variant::DateTime(dataHora));
    q->ParamByName("tipo").SetValue(tipo);
    q->ParamByName("protocolo").SetValue(protocolo);
    q->ParamByName("situacao").SetValue(situacao);
    q->ParamByName("motivo").SetValue(motivo);
    q->ParamByName("xml").SetAsBlob(xml);
    q->ExecSQL();
}

void TF_Consultar_Eventos_NFe::LocalizarEventosComponente() {
    TCursorGuard espera;
    TRetEventos retorno;
    try {
        auto componente =
            criarComponenteNFe(static_cast<int32_t>(Q_NFe->FieldByName("codigo_empresa")->AsInteger()));
        retorno =
            lerRetornoProcEvento(componente->ConsultarNF(Q_NFe->FieldByName("chave_acesso")->AsString()));
    } catch (const rtl::Exception& E) {
        MessageDlg(TextosEventosNFe::kErroConsulta + E.Message, mtError, {mbOK});
        rtl::Abort();
    }
    if (retorno.Eventos.empty()) {
        MessageDlg(TextosEventosNFe::kNenhum, mtInformation, {mbOK});
        rtl::Abort();
    }
    const std::string xml = retorno.Xml ? retorno.Xml->Text() : std::string();
    {
        db::TransactionGuard transacao(*db::Session->OpenDatabase("Data_Base"));
        for (const TRecEvento& e : retorno.Eventos) {
            if (EventoConhecido(ConsultarEventosNFeSQL::EventosDoProtocolo, "protocolo", e.protocolo))
                continue;
            InsereEvento(Variant(), rtl::StrToDateTime(e.data), e.evento, e.protocolo, e.situacao, e.retorno,
                         xml);
        }
        transacao.Commit();
    }
    Q_Eventos->Close();
    Q_Eventos->Open();
}

std::string TF_Consultar_Eventos_NFe::SemSegredos(const std::string& texto) const {
    std::string s = texto;
    for (const std::string* segredo : {&cookieManager, &senhaManager})
        if (!segredo->empty())
            s = rtl::StringReplace(s, *segredo, "***", {rtl::TReplaceFlag::rfReplaceAll});
    return s;
}

bool TF_Consultar_Eventos_NFe::CarregarParametrosManager() {
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName("codigo_empresa").SetValue(EmpresaAtual());
    Q_ParametrosEDoc->Open();
    const struct {
        const char* campo;
        const char* aviso;
    } exigidos[] = {{"xml_host", TextosManager::kHost},   {"xml_porta", TextosManager::kPorta},
                    {"xml_grupo", TextosManager::kGrupo}, {"xml_usuario", TextosManager::kUsuario},
                    {"xml_senha", TextosManager::kSenha}, {"edoc_delimitador", TextosManager::kDelimitador}};
    for (const auto& e : exigidos)
        if (Q_ParametrosEDoc->IsEmpty() || Q_ParametrosEDoc->FieldByName(e.campo)->IsNull()) {
            MessageDlg(e.aviso, mtWarning, {mbOK});
            return false;
        }
    e_delimitador = Q_ParametrosEDoc->FieldByName("edoc_delimitador")->AsString();
    if (e_delimitador.empty())
        e_delimitador = "|";
    const std::string host = rtl::Trim(Q_ParametrosEDoc->FieldByName("xml_host")->AsString());
    const std::string porta = Q_ParametrosEDoc->FieldByName("xml_porta")->AsString();
    ServerURL = (rtl::Pos("http", host) == 1 ? "" : "http://") + host + ":" + porta;

    senhaManager = Q_ParametrosEDoc->FieldByName("xml_senha")->AsString();
    cookieManager =
        linhaCookieManager(Q_ParametrosEDoc->FieldByName("cnpj")->AsString(),
                           Q_ParametrosEDoc->FieldByName("xml_grupo")->AsString(),
                           Q_ParametrosEDoc->FieldByName("xml_usuario")->AsString(), senhaManager);
    IdHTTP1->Request.CustomHeaders.Clear();
    IdHTTP1->Request.CustomHeaders.Add(cookieManager);
    return true;
}

void TF_Consultar_Eventos_NFe::LocalizarEventosManager() {
    TCursorGuard espera;
    if (!CarregarParametrosManager())
        rtl::Abort();
    std::string resposta;
    try {
        resposta = IdHTTP1->Get(ServerURL + kCaminhoConsulta +
                                chaveParaURL(Q_NFe->FieldByName("chave_acesso")->AsString()));
    } catch (const rtl::Exception& E) {
        MessageDlg(TextosEventosNFe::kErroConsulta + SemSegredos(E.Message), mtError, {mbOK});
        rtl::Abort();
    }
    if (rtl::Pos("EXCEPTION", resposta) > 0) {
        MessageDlg(TextosEventosNFe::kErroManager + std::string("\"") + SemSegredos(resposta) + "\"",
                   mtWarning, {mbOK});
        rtl::Abort();
    }
    if (rtl::Pos(TextosEventosNFe::kNenhumManager, resposta) > 0) {
        MessageDlg(TextosEventosNFe::kNenhum, mtInformation, {mbOK});
        rtl::Abort();
    }
    const RespostaEventos::TLeitura leitura = RespostaEventos::Ler(resposta, e_delimitador[0]);
    if (leitura.linhaRecusada > 0) {
        // A line without its fields means an answer this window does not read: nothing of it is stored.
        MessageDlg(TextosEventosNFe::kLinhaRecusada1 + std::to_string(leitura.linhaRecusada) +
                       TextosEventosNFe::kLinhaRecusada2,
                   mtWarning, {mbOK});
        rtl::Abort();
    }
    {
        db::TransactionGuard transacao(*db::Session->OpenDatabase("Data_Base"));
        for (const RespostaEventos::TEventoManager& e : leitura.eventos) {
            if (EventoConhecido(ConsultarEventosNFeSQL::EventosDoHandle, "handle_edoc", e.handle))
                continue;
            InsereEvento(e.handle, e.dataHora, e.tipo, e.protocolo, e.situacao, e.motivo, e.xml);
        }
        transacao.Commit();
    }
    Q_Eventos->Close();
    Q_Eventos->Open();
}

void TF_Consultar_Eventos_NFe::MarcarTodos(int valor) {
    PercorreEventos(Q_Eventos, [&] {
        Q_Eventos->Edit();
        Q_Eventos->FieldByName("check")->SetValue(valor);
        Q_Eventos->Post();
    });
}

void TF_Consultar_Eventos_NFe::InverterMarcacao() {
    PercorreEventos(Q_Eventos, [&] {
        const bool marcado = Q_Eventos->FieldByName("check")->Value().AsInteger(0) == 1;
        Q_Eventos->Edit();
        Q_Eventos->FieldByName("check")->SetValue(marcado ? 0 : 1);
        Q_Eventos->Post();
    });
}

void TF_Consultar_Eventos_NFe::b_SelecionarTodosClick(TObject*) {
    MarcarTodos(1);
}

void TF_Consultar_Eventos_NFe::b_DesmarcarTodosClick(TObject*) {
    MarcarTodos(0);
}

void TF_Consultar_Eventos_NFe::b_InverterSelecaoClick(TObject*) {
    InverterMarcacao();
}

void TF_Consultar_Eventos_NFe::B_ExportarClick(TObject*) {
    std::string pasta;
    if (!SelectDirectory("", "", pasta))
        return;
    const std::string chave = Q_NFe->FieldByName("chave_acesso")->AsString();
    int salvos = 0;
    PercorreEventos(Q_Eventos, [&] {
        if (Q_Eventos->FieldByName("check")->Value().AsInteger(0) != 1 ||
            Q_Eventos->FieldByName("xml")->IsNull())
            return;
        // The type comes from the tax authority or the manager: it names a file, never a path.
        const std::string tipo = Q_Eventos->FieldByName("tipo")->AsString();
        if (rtl::Pos("..", tipo) > 0 || tipo.find_first_of("/\\") != std::string::npos)
            throw rtl::Exception(TextosEventosNFe::kTipoInvalido + tipo);
        const std::string arquivo = CaminhoDentroDaPasta(
            pasta,
            chave + "_" + tipo + "_" + Q_Eventos->FieldByName("id_nota_fiscal_eventos")->AsString() + ".xml");
        std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
        if (!saida || !(saida << Q_Eventos->FieldByName("xml")->AsString()) || !saida.flush())
            throw rtl::Exception("Não foi possível gravar o arquivo " + arquivo);
        ++salvos;
    });
    if (salvos > 0 && MessageDlg(TextosEventosNFe::kAbrirPasta, mtConfirmation, mbYesNo) == mrYes)
        AbrirPastaExplorer(pasta, true, true);
}

bool TF_Consultar_Eventos_NFe::AbrirPastaExplorer(const std::string& pasta, bool, bool) {
    // The desktop's opener shows the folder itself; the explorer's view switches have no counterpart.
    return AbrePasta(pasta);
}
