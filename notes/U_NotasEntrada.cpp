#include "notes/U_NotasEntrada.h"

#include <memory>
#include <vector>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "notes/NotasEntradaSQL.h"
#include "notes/NotesGridColours.h"
#include "notes/U_Consultar_Eventos_NFe.h"
#include "notes/U_ExportarDocumentos.h"
#include "notes/U_HistoricoAlteracaoNFEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntrada* F_NotasEntrada = nullptr;

namespace {

constexpr const char* kFormatoValor = "###,###,##0.00";
constexpr const char* kMascaraChave = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

TConsultaEventosNFe& ConsultaEventos() {
    static TConsultaEventosNFe c;
    return c;
}

const char* const kCamposValor[] = {"TOTAL_PRODUTOS",
                                    "DESCONTOS",
                                    "FRETE",
                                    "DESPESAS_ACESSORIAS",
                                    "VALOR_TOTAL",
                                    "VALOR_IPI",
                                    "VALOR_SERVICO",
                                    "PESO_BRUTO",
                                    "PESO_LIQUIDO",
                                    "BASE_CALCULO_IBS_CBS",
                                    "VALOR_DIFERIMENTO_IBS_UF",
                                    "VALOR_IBS_UF_DEVOLVIDO",
                                    "VALOR_TOTAL_IBS_UF",
                                    "VALOR_DIFERIMENTO_IBS_MUN",
                                    "VALOR_IBS_MUN_DEVOLVIDO",
                                    "VALOR_TOTAL_IBS_MUN",
                                    "VALOR_TOTAL_IBS",
                                    "VALOR_TOTAL_PRESUMIDO_IBS",
                                    "VALOR_TOTAL_PRESUMIDO_IBS_SUS",
                                    "VALOR_DIFERIMENTO_CBS",
                                    "VALOR_CBS_DEVOLVIDO",
                                    "VALOR_TOTAL_CBS",
                                    "VALOR_TOTAL_PRESUMIDO_CBS",
                                    "VALOR_TOTAL_PRESUMIDO_CBS_SUS"};

void SetParam(db::TSQLDataSet* q, const char* name, const std::function<void(db::TParam&)>& set) {
    if (db::TParam* p = q->Params().FindParam(name))
        set(*p);
}

} // namespace

void RegistraConsultaEventosNFe(TConsultaEventosNFe consulta) {
    ConsultaEventos() = std::move(consulta);
}

void RegistraNotasEntrada() {
    RegistraJanelaNotasEntrada(F_NotasEntrada);
    RegistraConsultaEventosNFe(ConsultarEventosNFe);
}

TF_NotasEntrada::TF_NotasEntrada(rtl::TComponent* AOwner) : TF_EntryGrid2(AOwner) {
    ReadFormResource(*this, TF_NotasEntrada_Components::kResourceName, TF_NotasEntrada_Components::Fields());

    // The statements live with the window's SQL unit.
    Q_Nota_Entrada->SQL().SetText(NotasEntradaSQL::PesquisaNotas());
    Upd_Nota_Entrada->ModifySQL().SetText(NotasEntradaSQL::AtualizaNota());
    qryGrid->SQL().SetText(NotasEntradaSQL::PesquisaGrid());
    Q_Observacoes->SQL().SetText(NotasEntradaSQL::Observacoes());
    Q_Empresa->SQL().SetText(NotasEntradaSQL::Empresas());
    Q_Categoria->SQL().SetText(NotasEntradaSQL::Categoria());
    Q_NotaEntradaParametro->SQL().SetText(NotasEntradaSQL::NotaEntradaParametro());
    Q_Config->SQL().SetText(NotasEntradaSQL::Configuracao());
    Q_ParametrosNFe->SQL().SetText(NotasEntradaSQL::ParametrosNFe());

    // Handlers.
    vcl::BindHandlers(
        *this, {
                   {&TF_NotasEntrada::OnCreate, &TF_NotasEntrada::FormCreate},
                   {&TF_NotasEntrada::OnShow, &TF_NotasEntrada::FormShow},
                   {&TF_NotasEntrada::OnDestroy, &TF_NotasEntrada::FormDestroy},
                   {"b_executa", &vcl::TButton::OnClick, &TF_NotasEntrada::b_executaClick},
                   {"ExecutaConsulta1", &vcl::TMenuItem::OnClick, &TF_NotasEntrada::b_executaClick},
                   {"B_Filtro", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::B_FiltroClick},
                   {"B_Print", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::B_PrintClick},
                   {"BtneDoc", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::BtneDocClick},
                   {"eDoc1", &vcl::TMenuItem::OnClick, &TF_NotasEntrada::BtneDocClick},
                   {"btnCartaCorrecao", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::btnCartaCorrecaoClick},
                   {"CartaCorrecao1", &vcl::TMenuItem::OnClick, &TF_NotasEntrada::btnCartaCorrecaoClick},
                   {"btnHistorico", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::btnHistoricoClick},
                   {"Historico1", &vcl::TMenuItem::OnClick, &TF_NotasEntrada::btnHistoricoClick},
                   {"btnEventos", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::btnEventosClick},
                   {"btnExportar", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::btnExportarClick},
                   {"btnVisualizar", &vcl::TSpeedButton::OnClick, &TF_NotasEntrada::btnVisualizarClick},
                   {"btnSelecionarTodos", &vcl::TButton::OnClick, &TF_NotasEntrada::btnSelecionarTodosClick},
                   {"btnDesmarcarTodos", &vcl::TButton::OnClick, &TF_NotasEntrada::btnDesmarcarTodosClick},
                   {"btnInverterSelecao", &vcl::TButton::OnClick, &TF_NotasEntrada::btnInverterSelecaoClick},
                   {"AtivarFiltrosDinamicos1", &vcl::TMenuItem::OnClick,
                    &TF_NotasEntrada::AtivarFiltrosDinamicos1Click},
                   {"DesativarFiltrosDinamicos1", &vcl::TMenuItem::OnClick,
                    &TF_NotasEntrada::DesativarFiltrosDinamicos1Click},
                   {"Q_Nota_Entrada", &db::TQuery::BeforeOpen, &TF_NotasEntrada::Q_Nota_EntradaBeforeOpen},
                   {"Q_Nota_Entrada", &db::TQuery::AfterOpen, &TF_NotasEntrada::Q_Nota_EntradaAfterOpen},
                   {"Q_Nota_Entrada", &db::TQuery::BeforePost, &TF_NotasEntrada::Q_Nota_EntradaBeforePost},
                   {"Q_Nota_Entrada", &db::TQuery::AfterPost, &TF_NotasEntrada::Q_Nota_EntradaAfterPost},
                   {"Q_Observacoes", &db::TQuery::AfterPost, &TF_NotasEntrada::Q_ObservacoesAfterPost},
                   {"qryGrid", &db::TQuery::BeforeOpen, &TF_NotasEntrada::qryGridBeforeOpen},
               });
    Q_Nota_Entrada->OnUpdateRecord = [this](db::TDataSet* d, db::TUpdateKind k, db::TUpdateAction& a) {
        Q_Nota_EntradaUpdateRecord(d, k, a);
    };
    cxDBTNotas->OnCustomDrawCell = [this](TcxGridTableView* v, TcxCanvas* c, TcxGridTableDataCellViewInfo* i,
                                          bool& done) { cxDBTNotasCustomDrawCell(v, c, i, done); };
    cxDBTNotas->DataController->OnFooterSummary = [this](int item) { return TotalRodape(item); };
    cxDBTNotas->OnCellDblClick = [this](TcxGridTableView*, TcxGridTableDataCellViewInfo*, bool& handled) {
        handled = true;
        B_AlteraClick(cxDBTNotas);
    };
}

TF_NotasEntrada::~TF_NotasEntrada() = default;

void TF_NotasEntrada::FormCreate(rtl::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Nota_Entrada;
    v_AprovacaoTituloPagar = false;
    F_NotasEntradaDetalhe = ::F_NotasEntradaDetalhe =
        NewForm<TF_NotasEntradaDetalhe>(Application ? static_cast<rtl::TComponent*>(Application) : this);
    F_NotasEntradaDetalhe->LigaNotasEntrada(DS_Nota_Entrada, DS_Observacoes, Q_Config, Q_Empresa,
                                            [this] { return v_AprovacaoTituloPagar; });
    cxGridTV = cxDBTNotas;
}

void TF_NotasEntrada::FormDestroy(rtl::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_NotasEntradaDetalhe)
        F_NotasEntradaDetalhe->Free();
    ::F_NotasEntradaDetalhe = nullptr;
}

void TF_NotasEntrada::FormShow(rtl::TObject* Sender) {
    AtivaFiltrosDinamicos(false);
    Q_Config->Close();
    Q_Config->Open();
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->SetKeyValue(Variant(EmpresaAtual().AsInteger(0)));
    AdrockDateTimeEdit1->SetDate(rtl::Date());
    AdrockDateTimeEdit2->SetDate(rtl::Date());
    v_AprovacaoTituloPagar = false;
    SetParam(Q_Nota_Entrada, "CODIGO_EMPRESA", [this](db::TParam& p) { p.SetAsFloat(EmpresaSelecionada()); });
    SetParam(Q_Nota_Entrada, "CHAVE", [](db::TParam& p) { p.SetAsFloat(0); });

    TF_EntryGrid2::FormShow(Sender);
    // The base form enables new and delete by the user's rights; this window creates and deletes no notes.
    B_Novo->Enabled = false;
    B_Exclui->Enabled = false;
    Novo1->Enabled = false;
    Exclui1->Enabled = false;

    const std::pair<const char*, TCheckBox*> caixas[] = {
        {"C", CkbCanceladas}, {"R", CkbDenegadas}, {"F", CkbFechadas}};
    for (const auto& [letra, caixa] : caixas) {
        SP_DESCRICAO_SITUACAO_TELAS->Prepare();
        SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").SetAsString(letra);
        SP_DESCRICAO_SITUACAO_TELAS->ExecProc();
        caixa->Caption = SP_DESCRICAO_SITUACAO_TELAS->ParamByName("SITUACAO").AsString();
        TColor cor;
        if (IdentToColor(SP_DESCRICAO_SITUACAO_TELAS->ParamByName("COR_LABEL").AsString(), cor))
            caixa->Font->Color = cor;
    }
}

int TF_NotasEntrada::EmpresaSelecionada() const {
    Variant v = Combo_Empresa->KeyValue();
    if (v.IsNull() && Q_Empresa->Active() && !Q_Empresa->IsEmpty())
        v = Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
    return static_cast<int>(v.AsInteger(0));
}

void TF_NotasEntrada::DefineParametros(db::TSQLDataSet* query) {
    const int empresa = EmpresaSelecionada();
    const double inicio = rtl::DateOf(AdrockDateTimeEdit1->Date());
    const double fim = rtl::DateOf(AdrockDateTimeEdit2->Date());
    SetParam(query, "CODIGO_EMPRESA", [&](db::TParam& p) { p.SetAsFloat(empresa); });
    SetParam(query, "DATA_INICIAL", [&](db::TParam& p) { p.SetAsDate(inicio); });
    SetParam(query, "DATA_FINAL", [&](db::TParam& p) { p.SetAsDate(fim); });
    SetParam(query, "FECHADA", [this](db::TParam& p) { p.SetAsString(CkbFechadas->Checked() ? "S" : "N"); });
    SetParam(query, "CANCELADA",
             [this](db::TParam& p) { p.SetAsString(CkbCanceladas->Checked() ? "S" : "N"); });
    SetParam(query, "DENEGADA",
             [this](db::TParam& p) { p.SetAsString(CkbDenegadas->Checked() ? "S" : "N"); });
    SetParam(query, "CHAVE", [](db::TParam& p) {
        if (p.IsNull())
            p.SetAsFloat(0);
    });
}

void TF_NotasEntrada::Q_Nota_EntradaBeforeOpen(db::TDataSet*) {
    DefineParametros(Q_Nota_Entrada);
}

void TF_NotasEntrada::qryGridBeforeOpen(db::TDataSet*) {
    totaisRodape_.clear();
    DefineParametros(qryGrid);
}

std::optional<Variant> TF_NotasEntrada::TotalRodape(int item) {
    if (!qryGrid->Active() || !cxDBTNotas->DataController->GridMode())
        return std::nullopt;
    const TcxGridSummaryItem& resumo =
        cxDBTNotas->DataController->FooterSummaryItems.at(static_cast<size_t>(item));
    const bool quantidade = resumo.Kind == skCount;
    const bool valor = resumo.Kind == skSum && resumo.Column == cxValorTotal;
    if (!quantidade && !valor)
        return std::nullopt;
    if (totaisRodape_.empty()) {
        auto q = std::make_unique<db::TQuery>(nullptr);
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(NotasEntradaSQL::TotaisRodape(qryGrid->SQL().Text()));
        for (const auto& p : qryGrid->Params())
            if (db::TParam* destino = q->Params().FindParam(p->Name()))
                destino->Assign(*p);
        q->Open();
        totaisRodape_ = {q->FieldByName("QUANTIDADE")->Value(), q->FieldByName("VALOR_TOTAL")->Value()};
    }
    return quantidade ? Variant(static_cast<int>(totaisRodape_[0].AsInteger(0)))
                      : Variant(totaisRodape_[1].AsFloat(0));
}

void TF_NotasEntrada::Q_Nota_EntradaAfterOpen(db::TDataSet*) {
    int empresa = EmpresaSelecionada();
    if (empresa <= 0)
        empresa = static_cast<int>(EmpresaAtual().AsInteger(0));
    Q_NotaEntradaParametro->Close();
    Q_NotaEntradaParametro->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_NotaEntradaParametro->Open();
    if (!Q_Config->Active())
        Q_Config->Open();
    if (!Q_Config->IsEmpty() && Q_Config->FieldByName("CODIGO_PAIS_EMPRESA")->Value().AsInteger(0) == 5860) {
        const std::string mascara =
            Q_NotaEntradaParametro->IsEmpty()
                ? std::string()
                : Q_NotaEntradaParametro->FieldByName("MASCARA_NUMERO_DOCUMENTO")->AsString();
        if (db::TField* numero = Q_Nota_Entrada->FindField("NOTA_ENTRADA")) {
            if (auto* n = dynamic_cast<db::TNumericField*>(numero))
                n->SetDisplayFormat(mascara);
            numero->SetEditMask(mascara);
        }
    }
    for (const char* campo : kCamposValor)
        SetNumericFormat(Q_Nota_Entrada, {campo}, kFormatoValor);
    SetNumericFormat(Q_Nota_Entrada, {"SUBSTITUICAO_ICMS"}, ",0.00");
    if (db::TField* chave = Q_Nota_Entrada->FindField("CHAVE_ACESSO_NFE"))
        chave->SetEditMask(kMascaraChave);
}

void TF_NotasEntrada::b_executaClick(rtl::TObject*) {
    TCursorGuard ampulheta;
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->Open();
    qryGrid->Close();
    qryGrid->Open();
}

void TF_NotasEntrada::B_FiltroClick(rtl::TObject* Sender) {
    const std::string antes = Q_Nota_Entrada->SQL().Text();
    TF_EntryGrid2::B_FiltroClick(Sender);
    if (Q_Nota_Entrada->SQL().Text() == antes)
        return;
    qryGrid->Close();
    qryGrid->SQL().SetText(Q_Nota_Entrada->SQL().Text());
    for (const auto& p : Q_Nota_Entrada->Params())
        if (db::TParam* q = qryGrid->Params().FindParam(p->Name()))
            q->Assign(*p);
    qryGrid->Open();
}

void TF_NotasEntrada::LocalizaNotaAtual() {
    if (!qryGrid->Active() || qryGrid->IsEmpty() || !Q_Nota_Entrada->Active())
        return;
    Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA",
                           qryGrid->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_NotasEntrada::ReabreNota(const Variant& sequencial) {
    Q_Nota_Entrada->Close();
    Q_Nota_Entrada->Open();
    if (!sequencial.IsNull())
        Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", sequencial);
}

void TF_NotasEntrada::B_AlteraClick(rtl::TObject*) {
    LocalizaNotaAtual();
    const Variant sequencial = Q_Nota_Entrada->IsEmpty()
                                   ? Variant()
                                   : Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    Q_Observacoes->Close();
    Q_Observacoes->Open();
    Q_Categoria->Close();
    Q_Categoria->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
        .SetValue(Q_Nota_Entrada->IsEmpty()
                      ? Variant()
                      : Q_Nota_Entrada->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    Q_Categoria->Open();
    const bool semEstoque =
        !Q_Categoria->IsEmpty() && Q_Categoria->FieldByName("ATUALIZA_ESTOQUE_ENTRADA")->AsString() == "N";
    F_NotasEntradaDetalhe->DBEdit5->Enabled = !(semEstoque || v_AprovacaoTituloPagar);
    F_NotasEntradaDetalhe->b_empresa->Enabled = F_NotasEntradaDetalhe->DBEdit5->Enabled();

    // The grid is read again after the form closes, so its position is kept by the note's key.
    const bool grade = qryGrid->Active() && !qryGrid->IsEmpty();
    const Variant linhaGrade = grade ? qryGrid->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value() : Variant();
    db::TBookmark marca = Q_Nota_Entrada->GetBookmark();
    if (v_AprovacaoTituloPagar)
        F_NotasEntradaDetalhe->ConsultaRegistro(Q_Nota_Entrada);
    else
        F_NotasEntradaDetalhe->AlteraRegistro(Q_Nota_Entrada);
    if (Q_Nota_Entrada->Active() && Q_Nota_Entrada->BookmarkValid(marca))
        Q_Nota_Entrada->GotoBookmark(marca);
    Q_Nota_Entrada->FreeBookmark(marca);
    if (grade && qryGrid->Active() && !qryGrid->IsEmpty()) {
        b_executaClick(this);
        qryGrid->Locate("SEQUENCIAL_NOTA_ENTRADA", linhaGrade);
        if (!sequencial.IsNull())
            Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", sequencial);
    }
}

void TF_NotasEntrada::Q_Nota_EntradaBeforePost(db::TDataSet* DataSet) {
    // The observations are a detail of the header and are posted with it, first. Observations posted
    // by a save that was refused are written again with this one: that save's writes were rolled back.
    if (Q_Observacoes->Active()) {
        if (Q_Observacoes->State() == db::dsEdit || Q_Observacoes->State() == db::dsInsert)
            Q_Observacoes->Post();
        else if (Q_Observacoes->UpdatesPending())
            Q_ObservacoesAfterPost(Q_Observacoes);
    }
    INotaFormRegras* form = F_NotasEntradaDetalhe;
    std::optional<TRecusaNota> recusa = VerificaCabecalhoNota(*DataSet, form);
    if (!recusa)
        return;
    MessageDlg(recusa->Mensagem, recusa->Tipo, {mbOK});
    if (form)
        form->MostraRecusa(*recusa);
    rtl::Abort();
}

void TF_NotasEntrada::Q_Nota_EntradaAfterPost(db::TDataSet* DataSet) {
    const Variant sequencial = DataSet->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    if (sequencial.AsFloat(0) != 0)
        notasAtualizar_.push_back(sequencial);
}

// The database derives its values from the stored header, so it runs once this save's update is applied,
// in the same transaction.
void TF_NotasEntrada::Q_Nota_EntradaUpdateRecord(db::TDataSet*, db::TUpdateKind UpdateKind,
                                                 db::TUpdateAction& UpdateAction) {
    Upd_Nota_Entrada->Apply(UpdateKind);
    UpdateAction = db::uaApplied;
    std::vector<Variant> notas;
    notas.swap(notasAtualizar_);
    for (const Variant& sequencial : notas) {
        auto q = ::NewQuery({"BEGIN", " DURNA_MAT.ATUALIZA_NOTA_ENTRADA(:SEQUENCIAL_NOTA);", "END;"});
        q->ParamByName("SEQUENCIAL_NOTA").SetValue(sequencial);
        q->ExecSQL();
    }
}

// The observations are written in the save's own transaction: a refused or failed save keeps none of them.
void TF_NotasEntrada::Q_ObservacoesAfterPost(db::TDataSet* DataSet) {
    struct Bloco {
        const char* campo;
        const char* set;
        const char* parametro;
    } blocos[] = {{"OBSERVACOES", "  SET NS.OBSERVACOES              = :OBS", "OBS"},
                  {"OBSERVACOES_ADICIONAIS", "  SET NS.OBSERVACOES_ADICIONAIS     = :OBS_ADC", "OBS_ADC"}};
    for (const Bloco& b : blocos) {
        db::TField* f = DataSet->FieldByName(b.campo);
        if (f->Value() == f->OldValue())
            continue;
        auto q = ::NewQuery({"BEGIN", " UPDATE DURNA_MAT.NOTA_ENTRADA NS                 ", b.set,
                             "   WHERE NS.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA;", "END;"});
        q->ParamByName(b.parametro).SetAsString(rtl::Copy(f->AsString(), 1, 500));
        q->ParamByName("NOTA_ENTRADA")
            .SetValue(Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
        q->ExecSQL();
    }
}

void TF_NotasEntrada::B_PrintClick(rtl::TObject* Sender) {
    LocalizaNotaAtual();
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_NotasEntrada::BtneDocClick(rtl::TObject*) {
    LocalizaNotaAtual();
    db::TField* idNota = Q_Nota_Entrada->Active() ? Q_Nota_Entrada->FindField("ID_NOTA_FISCAL") : nullptr;
    if (!idNota || Q_Nota_Entrada->IsEmpty() || idNota->IsNull()) {
        MessageDlg(TextosNotasEntrada::kSemNFe, mtInformation, {mbOK});
        rtl::Abort();
    }
    const Variant sequencial = Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    const int32_t idNotaFiscal = static_cast<int32_t>(idNota->AsInteger());
    // The query is read again after the manager in any case: the manager changes the document's rows.
    struct Reabre {
        TF_NotasEntrada* janela;
        Variant sequencial;
        ~Reabre() {
            try {
                janela->ReabreNota(sequencial);
            } catch (...) {
                // The manager's own error, if any, is the one the person must see.
            }
        }
    } reabre{this, sequencial};
    try {
        IImplementsEdoc* edoc = criarGerenciadorEdoc(EmpresaSelecionada(), 0);
        edoc->fncSetIdentificador(TextosNotasEntrada::kIdentificador);
        edoc->gerenciarNFe(idNotaFiscal);
    } catch (const EFuncaoIndisponivel& e) {
        MessageDlg(e.Message, mtInformation, {mbOK});
    }
}

void TF_NotasEntrada::btnCartaCorrecaoClick(rtl::TObject*) {
    LocalizaNotaAtual();
    const bool vazio = !Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty();
    const Variant sequencial =
        vazio ? Variant() : Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    const int32_t idNotaFiscal =
        vazio ? 0 : static_cast<int32_t>(Q_Nota_Entrada->FieldByName("ID_NOTA_FISCAL")->AsInteger());
    const std::string mensageiro = lerMensageiro(EmpresaSelecionada());
    int16_t qtdeCCe = 0;
    try {
        TJanelaCCe janela = CriaJanelaCCe(mensageiro, this);
        janela->gerenciarCCE(idNotaFiscal, qtdeCCe);
    } catch (const EFuncaoIndisponivel& e) {
        MessageDlg(e.Message, mtInformation, {mbOK});
        return;
    }
    // The count column is computed by the search from the letters stored: read it again rather than post
    // a computed column into the header.
    try {
        ReabreNota(sequencial);
    } catch (const std::exception& e) {
        Application->MessageBox(std::string(TextosNotasEntrada::kProblemaCCe) + "\n" + e.what(), "Atenção",
                                MB_OK | MB_ICONWARNING);
    }
}

bool TF_NotasEntrada::PossuiHistorico(double SequencialNota) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(NotasEntradaSQL::ContaHistorico());
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
    q->Open();
    return q->Fields()[0]->AsInteger() != 0;
}

void TF_NotasEntrada::btnHistoricoClick(rtl::TObject*) {
    const double sequencial = qryGrid->Active() && !qryGrid->IsEmpty()
                                  ? qryGrid->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsFloat()
                                  : 0.0;
    if (!PossuiHistorico(sequencial)) {
        MessageDlg(TextosNotasEntrada::kSemHistorico, mtInformation, {mbOK});
        return;
    }
    if (Q_Nota_Entrada->Active())
        Q_Nota_Entrada->Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(sequencial));
    TInterfaceRef<TF_HistoricoAlteracaoNFEntrada> historico(NewForm<TF_HistoricoAlteracaoNFEntrada>(this));
    historico->SetSequencialNota(sequencial);
    historico->ShowModal();
}

void TF_NotasEntrada::btnEventosClick(rtl::TObject*) {
    LocalizaNotaAtual();
    const bool vazio = !Q_Nota_Entrada->Active() || Q_Nota_Entrada->IsEmpty();
    if (!vazio && Q_Nota_Entrada->FieldByName("EMITENTE")->AsInteger() > 0) {
        MessageDlg(TextosNotasEntrada::kEventosPropria, mtWarning, {mbOK});
        return;
    }
    if (!ConsultaEventos()) {
        MessageDlg(TextosNotasEntrada::kEventosIndisponivel, mtInformation, {mbOK});
        return;
    }
    ConsultaEventos()(this, vazio ? 0.0 : Q_Nota_Entrada->FieldByName("ID_NOTA_FISCAL")->AsFloat());
}

void TF_NotasEntrada::btnExportarClick(rtl::TObject*) {
    ExportaDocumentosSelecionados(false);
}

void TF_NotasEntrada::btnVisualizarClick(rtl::TObject*) {
    ExportaDocumentosSelecionados(true);
}

void TF_NotasEntrada::btnSelecionarTodosClick(rtl::TObject*) {
    MarcaSelecao(1);
}

void TF_NotasEntrada::btnDesmarcarTodosClick(rtl::TObject*) {
    MarcaSelecao(0);
}

void TF_NotasEntrada::btnInverterSelecaoClick(rtl::TObject*) {
    MarcaSelecao(2);
}

int TF_NotasEntrada::ContaNotasSelecionadas() {
    if (!qryGrid->Active())
        return 0;
    const db::TBookmark atual = qryGrid->GetBookmark();
    int total = 0;
    cxDBTNotas->Data().ForEachValue(cxSelecao->Index(), [&](int, const Variant& v) {
        if (v.AsString() == "1")
            ++total;
    });
    if (qryGrid->BookmarkValid(atual))
        qryGrid->GotoBookmark(atual);
    return total;
}

void TF_NotasEntrada::MarcaSelecao(int modo) {
    if (!qryGrid->Active() || qryGrid->IsEmpty())
        return;
    // The view holds every row of qryGrid, so one walk over the query reaches each of its rows once.
    db::TField* selecao = qryGrid->FieldByName("SELECAO");
    qryGrid->DisableControls();
    rtl::ScopeExit reativa([this] { qryGrid->EnableControls(); });
    for (qryGrid->First(); !qryGrid->Eof(); qryGrid->Next()) {
        const int valor = modo == 2 ? (selecao->AsString() != "1" ? 1 : 0) : modo;
        qryGrid->Edit();
        selecao->SetAsInteger(valor);
        qryGrid->Post();
    }
}

void TF_NotasEntrada::AtivaFiltrosDinamicos(bool Ativa) {
    cxDBTNotas->DataController->SetGridMode(!Ativa);
    for (int i = 0; i < cxDBTNotas->ColumnCount(); ++i) {
        cxDBTNotas->Columns(i)->Options->Filtering = Ativa;
        cxDBTNotas->Columns(i)->Options->Sorting = Ativa;
    }
}

void TF_NotasEntrada::AtivarFiltrosDinamicos1Click(rtl::TObject*) {
    if (qryGrid->Active()) {
        qryGrid->First();
        qryGrid->Last();
    }
    AtivaFiltrosDinamicos(true);
}

void TF_NotasEntrada::DesativarFiltrosDinamicos1Click(rtl::TObject*) {
    if (qryGrid->Active()) {
        qryGrid->First();
        qryGrid->Last();
    }
    AtivaFiltrosDinamicos(false);
}

void TF_NotasEntrada::cxDBTNotasCustomDrawCell(TcxGridTableView*, TcxCanvas* ACanvas,
                                               TcxGridTableDataCellViewInfo* AViewInfo, bool&) {
    const std::string situacao = AViewInfo->GridRecord->Values(SituacaoNota->Index()).AsString();
    if (situacao == "Fechada" || situacao == "Autorizada")
        ACanvas->Font->Color = CkbFechadas->Font->Color();
    else if (situacao == "Cancelada")
        ACanvas->Font->Color = CkbCanceladas->Font->Color();
    else if (situacao == "Denegada")
        ACanvas->Font->Color = CkbDenegadas->Font->Color();
    if (AViewInfo->Selected || AViewInfo->GridRecord->Selected) {
        ACanvas->Font->Color = clWhite;
        ACanvas->Brush->Color = kCorSelecionada;
    }
}

void TF_NotasEntrada::ExportaDocumentosSelecionados(bool visualizar) {
    const int quantidade = ContaNotasSelecionadas();
    if (quantidade == 0) {
        MessageDlg(TextosNotasEntrada::kSelecioneNota, mtWarning, {mbOK});
        return;
    }
    LimpaClausulaIn(25);
    const TGridData& dados = cxDBTNotas->Data();
    std::vector<bool> marcadas(static_cast<size_t>(dados.RowCount()), false);
    dados.ForEachValue(cxSelecao->Index(), [&](int linha, const Variant& v) {
        marcadas[static_cast<size_t>(linha)] = v.AsString() == "1";
    });
    std::vector<Variant> ids;
    dados.ForEachValue(idNotaFiscalConsulta->Index(), [&](int linha, const Variant& v) {
        if (marcadas[static_cast<size_t>(linha)])
            ids.push_back(v);
    });
    auto xml = std::make_unique<db::TQuery>(nullptr);
    xml->SetDatabaseName("Data_Base");
    xml->SQL().SetText(NotasEntradaSQL::ArquivoNFe());
    bool semXml = false;
    for (const Variant& id : ids) {
        const double numero = id.IsNumeric() ? id.AsFloat() : id.AsFloat(0);
        xml->Close();
        xml->ParamByName("ID_NOTA_FISCAL").SetAsFloat(numero);
        xml->Open();
        if (!xml->IsEmpty() && !xml->FieldByName("ARQUIVO_NFE")->AsString().empty())
            InsereClausulaIn(25, Variant(numero));
        else
            semXml = true;
    }
    if (semXml) {
        MessageDlg(TextosNotasEntrada::kNotaSemXml, mtWarning, {mbOK});
        LimpaClausulaIn(25);
        return;
    }
    const int empresa = EmpresaSelecionada();
    Q_ParametrosNFe->Close();
    Q_ParametrosNFe->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    Q_ParametrosNFe->Open();
    const std::string rtm =
        Q_ParametrosNFe->IsEmpty() ? std::string() : Q_ParametrosNFe->FieldByName("ARQUIVO_RTM")->AsString();
    if (visualizar) {
        exportarDocumentosZip(false, 1, empresa, rtm, diretorioTemporario(), quantidade);
        return;
    }
    TInterfaceRef<TF_ExportarDocumentos> dialogo(
        CreateForm<TF_ExportarDocumentos>(this, F_ExportarDocumentos));
    dialogo->pCarregarParametros(quantidade, empresa, rtm);
    dialogo.reset();
    F_ExportarDocumentos = nullptr;
}
