#include "notes/U_NotasEntrada.h"

#include <memory>
#include <vector>

#include "edoc/U_GerenciadorEdoc.h"
#include "frame/U_DURNA.h"
#include "frame/U_JanelaNotasEntrada.h"
#include "notes/NotasEntradaSQL.h"
#include "notes/U_ExportarDocumentos.h"
#include "notes/U_HistoricoAlteracaoNFEntrada.h"
#include "platform/rtl/DateUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using rtl::Variant;

TF_NotasEntrada* F_NotasEntrada = nullptr;

namespace {

constexpr TColor kCorSelecionada = 0x6A240A;
constexpr const char* kFormatoValor = "###,###,##0.00";
constexpr const char* kMascaraChave = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

TNotaEntradaDetalhe& NotaDetalhe() {
    static TNotaEntradaDetalhe d;
    return d;
}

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

void FormatoNumerico(db::TDataSet* ds, const char* campo, const std::string& formato) {
    if (auto* f = dynamic_cast<db::TNumericField*>(ds->FindField(campo)))
        f->SetDisplayFormat(formato);
}

db::TQuery* NovaConsulta(TComponent* owner, const std::string& name, const std::string& sql) {
    auto* q = NewComponent<db::TQuery>(owner, name);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void SetParam(db::TSQLDataSet* q, const char* name, const std::function<void(db::TParam&)>& set) {
    if (db::TParam* p = q->Params().FindParam(name))
        set(*p);
}

} // namespace

void RegistraNotaEntradaDetalhe(TNotaEntradaDetalhe detalhe) {
    NotaDetalhe() = std::move(detalhe);
}

void RegistraConsultaEventosNFe(TConsultaEventosNFe consulta) {
    ConsultaEventos() = std::move(consulta);
}

void RegistraNotasEntrada() {
    RegistraJanelaNotasEntrada(F_NotasEntrada);
}

TSpeedButton* TF_NotasEntrada::BotaoProprio(const std::string& name, const std::string& caption,
                                            const std::string& hint, int left) {
    auto* b = NewControl<TSpeedButton>(this, name, ToolBar1);
    b->Caption = caption;
    b->Hint = hint;
    b->ShowHint = !hint.empty();
    b->Flat = true;
    b->SetBounds(left, 0, 72, 33);
    return b;
}

TF_NotasEntrada::TF_NotasEntrada(rtl::TComponent* AOwner) : TF_EntryGrid2(AOwner) {
    SetName("F_NotasEntrada");
    Caption = TextosNotasEntrada::kCaption;
    Width = 1024;
    Height = 640;
    WindowState = wsMaximized;

    // Tool bar: the base form's edit, filter, listing and exit, then the window's own buttons.
    B_Novo->Visible = false;
    B_Novo->Enabled = false;
    B_Exclui->Visible = false;
    B_Exclui->Enabled = false;
    B_Print->Caption = "&Imprimir";
    B_Print->Enabled = true;
    BtneDoc = BotaoProprio("BtneDoc", "e&Doc", "Abrir gerenciador eDoc", 380);
    btnCartaCorrecao = BotaoProprio("btnCartaCorrecao", "&Carta Correção", "", 452);
    btnHistorico = BotaoProprio("btnHistorico", "&Histórico", "", 524);
    btnEventos = BotaoProprio("btnEventos", "E&ventos", "", 596);
    btnExportar = BotaoProprio("btnExportar", "E&xportar", "Exportar o XML ou a Danfe da Nota", 668);
    btnVisualizar = BotaoProprio("btnVisualizar", "Vi&sualizar", "Visualizar Danfe da Nota", 740);
    B_Sair->SetBounds(820, 0, 60, 33);

    // Pop-up menu of the window.
    Novo1->Visible = false;
    Novo1->Enabled = false;
    Exclui1->Visible = false;
    Exclui1->Enabled = false;
    Altera1->ShortCut = ShortCut(VK_RETURN, {ssCtrl});
    Imprime1->Caption = "&Imprimir";
    eDoc1 = NewItem(this, PopupMenu1->Items, "eDoc1", "eDoc", ShortCut('E', {ssCtrl}));
    CartaCorrecao1 =
        NewItem(this, PopupMenu1->Items, "CartaCorrecao1", "Carta Correção", ShortCut('R', {ssCtrl}));
    Historico1 = NewItem(this, PopupMenu1->Items, "Historico1", "Histórico", ShortCut('H', {ssCtrl}));
    ExecutaConsulta1 =
        NewItem(this, PopupMenu1->Items, "ExecutaConsulta1", "Executa Consulta", ShortCut(VK_F9, {}));

    // Search panel.
    Panel_Pesquisa = NewControl<TPanel>(this, "Panel_Pesquisa", this);
    Panel_Pesquisa->Align = alTop;
    Panel_Pesquisa->Height = 56;
    Panel_Pesquisa->Caption = "";
    Panel_Pesquisa->BevelOuter = bvNone;
    Label_Empresa = NewControl<TLabel>(this, "Label_Empresa", Panel_Pesquisa);
    Label_Empresa->Caption = "Empresa";
    Label_Empresa->SetBounds(8, 6, 60, 14);
    Combo_Empresa = NewControl<TDBLookupComboBox>(this, "Combo_Empresa", Panel_Pesquisa);
    Combo_Empresa->SetBounds(8, 22, 320, 21);
    Label_Periodo = NewControl<TLabel>(this, "Label_Periodo", Panel_Pesquisa);
    Label_Periodo->Caption = "Período (data livro)";
    Label_Periodo->SetBounds(340, 6, 120, 14);
    AdrockDateTimeEdit1 = NewControl<TDateTimePicker>(this, "AdrockDateTimeEdit1", Panel_Pesquisa);
    AdrockDateTimeEdit1->Kind = dtkDate;
    AdrockDateTimeEdit1->SetBounds(340, 22, 100, 21);
    Label_Ate = NewControl<TLabel>(this, "Label_Ate", Panel_Pesquisa);
    Label_Ate->Caption = "até";
    Label_Ate->SetBounds(446, 25, 20, 14);
    AdrockDateTimeEdit2 = NewControl<TDateTimePicker>(this, "AdrockDateTimeEdit2", Panel_Pesquisa);
    AdrockDateTimeEdit2->Kind = dtkDate;
    AdrockDateTimeEdit2->SetBounds(470, 22, 100, 21);
    CkbFechadas = NewControl<TCheckBox>(this, "CkbFechadas", Panel_Pesquisa);
    CkbFechadas->Caption = "* Fechadas";
    CkbFechadas->SetBounds(590, 4, 110, 17);
    CkbCanceladas = NewControl<TCheckBox>(this, "CkbCanceladas", Panel_Pesquisa);
    CkbCanceladas->Caption = "* Canceladas";
    CkbCanceladas->SetBounds(590, 20, 110, 17);
    CkbDenegadas = NewControl<TCheckBox>(this, "CkbDenegadas", Panel_Pesquisa);
    CkbDenegadas->Caption = "* Denegadas";
    CkbDenegadas->SetBounds(590, 36, 110, 17);
    for (TCheckBox* c : {CkbFechadas, CkbCanceladas, CkbDenegadas})
        c->Checked = true;
    b_executa = NewControl<TButton>(this, "b_executa", Panel_Pesquisa);
    b_executa->Caption = "Executa";
    b_executa->Hint = "Executa a consulta (F9)";
    b_executa->ShowHint = true;
    b_executa->SetBounds(710, 20, 80, 25);

    // Selection panel.
    Panel_Selecao = NewControl<TPanel>(this, "Panel_Selecao", this);
    Panel_Selecao->Align = alBottom;
    Panel_Selecao->Height = 34;
    Panel_Selecao->Caption = "";
    Panel_Selecao->BevelOuter = bvNone;
    btnSelecionarTodos = NewControl<TButton>(this, "btnSelecionarTodos", Panel_Selecao);
    btnSelecionarTodos->Caption = "Selecionar Todos";
    btnSelecionarTodos->SetBounds(8, 4, 120, 25);
    btnDesmarcarTodos = NewControl<TButton>(this, "btnDesmarcarTodos", Panel_Selecao);
    btnDesmarcarTodos->Caption = "Desmarcar Todos";
    btnDesmarcarTodos->SetBounds(134, 4, 120, 25);
    btnInverterSelecao = NewControl<TButton>(this, "btnInverterSelecao", Panel_Selecao);
    btnInverterSelecao->Caption = "Inverter Seleção";
    btnInverterSelecao->SetBounds(260, 4, 120, 25);

    // Data.
    Q_Nota_Entrada = NovaConsulta(this, "Q_Nota_Entrada", NotasEntradaSQL::PesquisaNotas());
    Q_Nota_Entrada->SetCachedUpdates(true);
    Upd_Nota_Entrada = NewComponent<db::TUpdateSQL>(this, "Upd_Nota_Entrada");
    Upd_Nota_Entrada->ModifySQL().SetText(NotasEntradaSQL::AtualizaNota());
    Q_Nota_Entrada->SetUpdateObject(Upd_Nota_Entrada);
    DS_Nota_Entrada = NewComponent<db::TDataSource>(this, "DS_Nota_Entrada");
    DS_Nota_Entrada->SetDataSet(Q_Nota_Entrada);

    qryGrid = NovaConsulta(this, "qryGrid", NotasEntradaSQL::PesquisaGrid());
    qryGrid->SetCachedUpdates(true);
    // No statements: ticking the selection changes only the rows in memory.
    updGrid = NewComponent<db::TUpdateSQL>(this, "updGrid");
    qryGrid->SetUpdateObject(updGrid);
    dsGrid = NewComponent<db::TDataSource>(this, "dsGrid");
    dsGrid->SetDataSet(qryGrid);

    Q_Observacoes = NovaConsulta(this, "Q_Observacoes", NotasEntradaSQL::Observacoes());
    Q_Observacoes->SetDataSource(DS_Nota_Entrada);
    Q_Observacoes->SetCachedUpdates(true);
    Upd_Observacoes = NewComponent<db::TUpdateSQL>(this, "Upd_Observacoes");
    Upd_Observacoes->InsertSQL().SetText("SELECT 1 FROM DUAL");
    Upd_Observacoes->ModifySQL().SetText("SELECT 1 FROM DUAL");
    Upd_Observacoes->DeleteSQL().SetText("SELECT 1 FROM DUAL");
    Q_Observacoes->SetUpdateObject(Upd_Observacoes);
    DS_Observacoes = NewComponent<db::TDataSource>(this, "DS_Observacoes");
    DS_Observacoes->SetDataSet(Q_Observacoes);

    Q_Empresa = NovaConsulta(this, "Q_Empresa", NotasEntradaSQL::Empresas());
    DS_Empresa = NewComponent<db::TDataSource>(this, "DS_Empresa");
    DS_Empresa->SetDataSet(Q_Empresa);
    Combo_Empresa->ListSource = DS_Empresa;
    Combo_Empresa->KeyField = "CODIGO_EMPRESA";
    Combo_Empresa->ListField = "RAZAO_SOCIAL";
    Q_Categoria = NovaConsulta(this, "Q_Categoria", NotasEntradaSQL::Categoria());
    Q_NotaEntradaParametro =
        NovaConsulta(this, "Q_NotaEntradaParametro", NotasEntradaSQL::NotaEntradaParametro());
    Q_Config = NovaConsulta(this, "Q_Config", NotasEntradaSQL::Configuracao());
    Q_ParametrosNFe = NovaConsulta(this, "Q_ParametrosNFe", NotasEntradaSQL::ParametrosNFe());
    SP_DESCRICAO_SITUACAO_TELAS = NewComponent<db::TStoredProc>(this, "SP_DESCRICAO_SITUACAO_TELAS");
    SP_DESCRICAO_SITUACAO_TELAS->SetDatabaseName("Data_Base");
    SP_DESCRICAO_SITUACAO_TELAS->SetStoredProcName("DURNA_NFE.DESCRICAO_SITUACAO_TELAS");

    // The grid.
    cxGrid1 = NewControl<TcxGrid>(this, "cxGrid1", this);
    cxGrid1->Align = alClient;
    cxDBTNotas = NewComponent<TcxGridDBTableView>(this, "cxDBTNotas");
    cxGrid1->AddLevel("cxGrid1Level1", cxDBTNotas);
    cxDBTNotas->DataController->SetDataSource(dsGrid);
    cxDBTNotas->DataController->KeyFieldNames = "SEQUENCIAL_NOTA_ENTRADA";
    cxDBTNotas->OptionsView->Footer = true;
    cxDBTNotas->OptionsView->GroupByBox = false;
    cxDBTNotas->OptionsData->Inserting = false;
    cxDBTNotas->OptionsData->Deleting = false;
    auto coluna = [this](const char* name, const char* field, const char* caption, int width) {
        auto* c = cxDBTNotas->CreateColumn<TcxGridDBColumn>(name);
        c->SetFieldName(field);
        c->Caption = caption;
        c->Width = width;
        c->Options->Editing = false;
        return c;
    };
    cxSelecao = coluna("cxSelecao", "SELECAO", "", 24);
    cxSelecao->Properties->Kind = pkCheckBox;
    cxSelecao->Properties->ValueChecked = 1;
    cxSelecao->Properties->ValueUnchecked = 0;
    cxSelecao->Options->Editing = true;
    cxModeloDocumento = coluna("cxModeloDocumento", "CODIGO_MODELO_DOCUMENTO", "Modelo", 48);
    cxEspecie = coluna("cxEspecie", "ESPECIE", "Espécie", 52);
    cxSerie = coluna("cxSerie", "SERIE", "Série", 40);
    DocumentoConsulta = coluna("DocumentoConsulta", "NOTA_ENTRADA", "Documento", 80);
    SituacaoNota = coluna("SituacaoNota", "DESC_SITUACAO", "Situação", 110);
    cxModo = coluna("cxModo", "DESC_FORMA_EMISSAO", "Modo", 110);
    cxCategoria = coluna("cxCategoria", "SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 64);
    cxRemetente = coluna("cxRemetente", "CODIGO_CLIENTE_FORNECEDOR", "Remetente", 70);
    cxRazaoSocial = coluna("cxRazaoSocial", "NOME_CLIENTE_FORNECEDOR", "Razão Social", 240);
    cxEmissao = coluna("cxEmissao", "DATA_EMISSAO", "Emissão", 80);
    cxEntrada = coluna("cxEntrada", "DATA_ENTRADA", "Entrada", 80);
    cxValorTotal = coluna("cxValorTotal", "VALOR_TOTAL", "Valor Total", 100);
    cxValorTotal->Properties->DisplayFormat = kFormatoValor;
    cxCCE = coluna("cxCCE", "CCE", "", 36);
    cxCriacao = coluna("cxCriacao", "CRIACAO", "Criação", 150);
    SequncialNotaEntradaConsulta = coluna("SequncialNotaEntradaConsulta", "SEQUENCIAL_NOTA_ENTRADA", "", 60);
    SequncialNotaEntradaConsulta->Visible = false;
    idNotaFiscalConsulta = coluna("idNotaFiscalConsulta", "ID_NOTA_FISCAL", "", 60);
    idNotaFiscalConsulta->Visible = false;
    cxDBTNotas->DataController->AddFooterSummary(DocumentoConsulta, skCount, "0");
    cxDBTNotas->DataController->AddFooterSummary(cxValorTotal, skSum, kFormatoValor);

    PopupMenuGrid = NewComponent<TPopupMenu>(this, "PopupMenuGrid");
    AtivarFiltrosDinamicos1 =
        NewItem(this, PopupMenuGrid->Items, "AtivarFiltrosDinamicos1", "A&tivar Filtros Dinâmicos");
    DesativarFiltrosDinamicos1 =
        NewItem(this, PopupMenuGrid->Items, "DesativarFiltrosDinamicos1", "D&esativar Filtros Dinâmicos");
    cxGrid1->PopupMenu = PopupMenuGrid;

    // Handlers.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnDestroy = [this](TObject* s) { FormDestroy(s); };
    b_executa->OnClick = [this](TObject* s) { b_executaClick(s); };
    ExecutaConsulta1->OnClick = [this](TObject* s) { b_executaClick(s); };
    B_Filtro->OnClick = [this](TObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](TObject* s) { B_PrintClick(s); };
    BtneDoc->OnClick = [this](TObject* s) { BtneDocClick(s); };
    eDoc1->OnClick = [this](TObject* s) { BtneDocClick(s); };
    btnCartaCorrecao->OnClick = [this](TObject* s) { btnCartaCorrecaoClick(s); };
    CartaCorrecao1->OnClick = [this](TObject* s) { btnCartaCorrecaoClick(s); };
    btnHistorico->OnClick = [this](TObject* s) { btnHistoricoClick(s); };
    Historico1->OnClick = [this](TObject* s) { btnHistoricoClick(s); };
    btnEventos->OnClick = [this](TObject* s) { btnEventosClick(s); };
    btnExportar->OnClick = [this](TObject* s) { btnExportarClick(s); };
    btnVisualizar->OnClick = [this](TObject* s) { btnVisualizarClick(s); };
    btnSelecionarTodos->OnClick = [this](TObject* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](TObject* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](TObject* s) { btnInverterSelecaoClick(s); };
    AtivarFiltrosDinamicos1->OnClick = [this](TObject* s) { AtivarFiltrosDinamicos1Click(s); };
    DesativarFiltrosDinamicos1->OnClick = [this](TObject* s) { DesativarFiltrosDinamicos1Click(s); };
    Q_Nota_Entrada->BeforeOpen = [this](db::TDataSet* d) { Q_Nota_EntradaBeforeOpen(d); };
    Q_Nota_Entrada->AfterOpen = [this](db::TDataSet* d) { Q_Nota_EntradaAfterOpen(d); };
    qryGrid->BeforeOpen = [this](db::TDataSet* d) { qryGridBeforeOpen(d); };
    cxDBTNotas->OnCustomDrawCell = [this](TcxGridTableView* v, TcxCanvas* c, TcxGridTableDataCellViewInfo* i,
                                          bool& done) { cxDBTNotasCustomDrawCell(v, c, i, done); };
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
    if (NotaDetalhe().Cria)
        F_NotasEntradaDetalhe =
            NotaDetalhe().Cria(Application ? static_cast<rtl::TComponent*>(Application) : this);
    cxGridTV = cxDBTNotas;
}

void TF_NotasEntrada::FormDestroy(rtl::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_NotasEntradaDetalhe) {
        TF_DetailGrid2* detalhe = F_NotasEntradaDetalhe;
        F_NotasEntradaDetalhe = nullptr;
        detalhe->Free();
    }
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
    DefineParametros(qryGrid);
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
        FormatoNumerico(Q_Nota_Entrada, campo, kFormatoValor);
    FormatoNumerico(Q_Nota_Entrada, "SUBSTITUICAO_ICMS", ",0.00");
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
    if (!F_NotasEntradaDetalhe) {
        MessageDlg(TextosNotasEntrada::kNotaIndisponivel, mtInformation, {mbOK});
        return;
    }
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
    if (NotaDetalhe().HabilitaEmpresa)
        NotaDetalhe().HabilitaEmpresa(F_NotasEntradaDetalhe, !(semEstoque || v_AprovacaoTituloPagar));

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
    TcxGridDataController* dados = cxDBTNotas->DataController;
    const int coluna = cxSelecao->Index();
    int total = 0;
    for (int i = 0; i < dados->RecordCount(); ++i)
        if (dados->Values(i, coluna).AsString() == "1")
            ++total;
    if (qryGrid->BookmarkValid(atual))
        qryGrid->GotoBookmark(atual);
    return total;
}

void TF_NotasEntrada::MarcaSelecao(int modo) {
    if (!qryGrid->Active() || qryGrid->IsEmpty())
        return;
    TcxGridDataController* dados = cxDBTNotas->DataController;
    std::vector<Variant> chaves;
    for (int i = 0; i < dados->RecordCount(); ++i)
        chaves.push_back(dados->Values(i, SequncialNotaEntradaConsulta->Index()));
    qryGrid->First();
    qryGrid->DisableControls();
    struct Reativa {
        db::TDataSet* ds;
        ~Reativa() { ds->EnableControls(); }
    } reativa{qryGrid};
    for (const Variant& chave : chaves) {
        if (!qryGrid->Locate("SEQUENCIAL_NOTA_ENTRADA", chave))
            continue;
        db::TField* selecao = qryGrid->FieldByName("SELECAO");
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
    TcxGridDataController* dados = cxDBTNotas->DataController;
    auto xml = std::make_unique<db::TQuery>(nullptr);
    xml->SetDatabaseName("Data_Base");
    xml->SQL().SetText(NotasEntradaSQL::ArquivoNFe());
    bool semXml = false;
    for (int i = 0; i < dados->RecordCount(); ++i) {
        if (dados->Values(i, cxSelecao->Index()).AsString() != "1")
            continue;
        const Variant id = dados->Values(i, idNotaFiscalConsulta->Index());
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
