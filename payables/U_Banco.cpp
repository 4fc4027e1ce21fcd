#include "payables/U_Banco.h"

#include "frame/C_BaseForms_Comum.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "payables/BancoSQL.h"
#include "payables/BancoTextos.h"
#include "payables/BankDialogs.h"
#include "payables/BankRegister.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Menus.h"

using rtl::Variant;

TF_Banco* F_Banco = nullptr;

namespace {
constexpr const char* kLista = "payables/U_Banco.dfm";
constexpr const char* kDetalhe = "payables/U_Banco_Detalhe.dfm";

void Zera(db::TDataSet* ds, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        ds->FieldByName(c)->SetValue(0);
}
} // namespace

TF_Banco::TF_Banco(rtl::TComponent* AOwner) : TF_EntryGrid2(AOwner) {
    vcl::ReadFormResource(*this, kLista, TF_Banco_Components::Fields());
    Q_Banco->SQL().SetText(BancoSQL::Banco());
    UpdateSQL1->InsertSQL().SetText(BancoSQL::InsereBanco());
    UpdateSQL1->ModifySQL().SetText(BancoSQL::AtualizaBanco());
    UpdateSQL1->DeleteSQL().SetText(BancoSQL::ExcluiBanco());
    Grid = DBGrid1;
    vcl::BindHandlers(*this, {
                                 {&TF_Banco::OnCreate, &TF_Banco::FormCreate},
                                 {&TF_Banco::OnDestroy, &TF_Banco::FormDestroy},
                                 {"B_Novo", &vcl::TSpeedButton::OnClick, &TF_Banco::B_NovoClick},
                                 {"B_Altera", &vcl::TSpeedButton::OnClick, &TF_Banco::B_AlteraClick},
                                 {"B_Exclui", &vcl::TSpeedButton::OnClick, &TF_Banco::B_ExcluiClick},
                                 {"B_Print", &vcl::TSpeedButton::OnClick, &TF_Banco::B_PrintClick},
                                 {"DBGrid1", &vcl::TDBGrid::OnDblClick, &TF_Banco::DBGrid1DblClick},
                             });
    DBGrid1->OnTitleClick = [this](vcl::TColumn* Column) { OnCliqueTitulo(Column); };
    vcl::BindHandlers(*this, {
                                 {"Q_Banco", &db::TQuery::AfterInsert, &TF_Banco::Q_BancoAfterInsert},
                                 {"Q_Banco", &db::TQuery::BeforePost, &TF_Banco::Q_BancoBeforePost},
                             });
}

void TF_Banco::FormCreate(rtl::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = Q_Banco;
    F_Banco_Detalhe = vcl::NewForm<TF_Banco_Detalhe>(this);
    // The edit window's controls show the list's current bank.
    F_Banco_Detalhe->DS_Banco->SetDataSet(Q_Banco);
}

void TF_Banco::FormDestroy(rtl::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_Banco_Detalhe)
        F_Banco_Detalhe->Free();
    F_Banco_Detalhe = nullptr;
}

void TF_Banco::B_NovoClick(rtl::TObject*) {
    F_Banco_Detalhe->NovoRegistro(Q_Banco);
}

void TF_Banco::B_AlteraClick(rtl::TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(rtl::TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

void TF_Banco::B_PrintClick(rtl::TObject* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

void TF_Banco::DBGrid1DblClick(rtl::TObject*) {
    B_Altera->Click();
}

void TF_Banco::Q_BancoAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("BANCO_CORRESPONDENTE")->SetAsString("0");
    DataSet->FieldByName("LEIAUTE_PAGFOR")->SetAsString("CNAB 240");
    DataSet->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR")->SetValue(1);
    Zera(DataSet, {"QUANTIDADE_CHEQUES",
                   "QUANTIDADE_LINHAS",
                   "LARGURA",
                   "LINHA_VALOR",
                   "COLUNA_VALOR",
                   "LINHA_EXTENSO1",
                   "COLUNA_EXTENSO1",
                   "LINHA_EXTENSO2",
                   "COLUNA_EXTENSO2",
                   "LINHA_NOMINAL",
                   "COLUNA_NOMINAL",
                   "LINHA_DATA",
                   "COLUNA_DATA",
                   "LINHA_ANO",
                   "COLUNA_ANO",
                   "COLUNA_VALOR_CHEQUE2",
                   "COLUNA_EXTENSO1_CHEQUE2",
                   "COLUNA_EXTENSO2_CHEQUE2",
                   "COLUNA_NOMINAL_CHEQUE2",
                   "COLUNA_DATA_CHEQUE2",
                   "COLUNA_ANO_CHEQUE2",
                   "COLUNA_VALOR_CHEQUE3",
                   "COLUNA_EXTENSO1_CHEQUE3",
                   "COLUNA_EXTENSO2_CHEQUE3",
                   "COLUNA_NOMINAL_CHEQUE3",
                   "COLUNA_DATA_CHEQUE3",
                   "COLUNA_ANO_CHEQUE3",
                   "IMPRESSAO_OITAVOS"});
    DataSet->FieldByName("DESCRICAO_VENCIMENTO")->SetAsString("BOM PARA ");
    DataSet->FieldByName("ANO_QUANTIDADE_CASAS")->SetValue(4);
    DataSet->FieldByName("TIPO_NUMERACAO_BOLETO")->SetAsString("B");
    DataSet->FieldByName("NUMERO_DOCUMENTO_BOLETO")->SetAsString("T");
}

void TF_Banco::Q_BancoBeforePost(db::TDataSet* DataSet) {
    db::TField* numero = DataSet->FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
    if (numero->Value().AsFloat(0) < 1)
        numero->SetValue(1);
}

TF_Banco_Detalhe::TF_Banco_Detalhe(rtl::TComponent* AOwner) : TF_DetailGrid2(AOwner) {
    vcl::ReadFormResource(*this, kDetalhe, TF_Banco_Detalhe_Components::Fields());
    LigaChequeEExtrato();
    Q_TipoCodBar->SQL().SetText(BancoSQL::TiposCodBar());
    UpdateSQL_TipoCodBar->InsertSQL().SetText(BancoSQL::InsereTipoCodBar());
    UpdateSQL_TipoCodBar->ModifySQL().SetText(BancoSQL::AtualizaTipoCodBar());
    UpdateSQL_TipoCodBar->DeleteSQL().SetText(BancoSQL::ExcluiTipoCodBar());
    Q_ProdutoFinanceiro->SQL().SetText(BancoSQL::ProdutosFinanceiros());
    Upd_ProdutoFinanceiro->InsertSQL().SetText(BancoSQL::InsereProdutoFinanceiro());
    Upd_ProdutoFinanceiro->DeleteSQL().SetText(BancoSQL::ExcluiProdutoFinanceiro());
    vcl::BindHandlers(
        *this,
        {
            {&TF_Banco_Detalhe::OnCreate, &TF_Banco_Detalhe::FormCreate},
            {&TF_Banco_Detalhe::OnShow, &TF_Banco_Detalhe::FormShow},
            {&TF_Banco_Detalhe::OnDestroy, &TF_Banco_Detalhe::FormDestroy},
            {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_Banco_Detalhe::DBEdit1Exit},
            {"edtCodigoISPB", &vcl::TDBEdit::OnKeyPress, &TF_Banco_Detalhe::edtCodigoISPBKeyPress},
            {"edtCodigoISPB", &vcl::TDBEdit::OnChange, &TF_Banco_Detalhe::edtCodigoISPBChange},
            {"DBGrid1", &vcl::TDBGrid::OnDrawColumnCell, &TF_Banco_Detalhe::DBGrid1DrawColumnCell},
            {"bt_AdicionaTpCodBar", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe::bt_AdicionaTpCodBarClick},
            {"bt_ModificaTpCodBar", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe::bt_ModificaTpCodBarClick},
            {"bt_ExcluirTpCodBar", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe::bt_ExcluirTpCodBarClick},
            {"b_copiaTpCodBar", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe::b_copiaTpCodBarClick},
            {"Q_TipoCodBar", &db::TQuery::AfterInsert, &TF_Banco_Detalhe::Q_TipoCodBarAfterInsert},
            {"Q_TipoCodBar", &db::TQuery::BeforePost, &TF_Banco_Detalhe::Q_TipoCodBarBeforePost},
        });
    DBGrid1->OnDblClick = [this](rtl::TObject*) { bt_ModificaTpCodBar->Click(); };
    vcl::BindHandlers(
        *this,
        {
            {"SpeedButton2", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe::SpeedButton2Click},
            {"SpeedButton4", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe::SpeedButton4Click},
            {"Q_ProdutoFinanceiro", &db::TQuery::AfterInsert,
             &TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert},
            {"Q_ProdutoFinanceiro", &db::TQuery::AfterPost, &TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterPost},
            {"Q_ProdutoFinanceiro", &db::TQuery::AfterDelete,
             &TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterDelete},
        });
}

void TF_Banco_Detalhe::FormCreate(rtl::TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormCreate(Sender);
    F_TipoCodBar = CriaTipoCodBar(this, Q_TipoCodBar);
    F_Banco_Detalhe_Extrato_Bancario = CriaHistoricoConciliacao(this, Q_HistConcBanco);
}

void TF_Banco_Detalhe::FormDestroy(rtl::TObject*) {
    ReleaseRecordDialog(F_TipoCodBar);
    ReleaseRecordDialog(F_Banco_Detalhe_Extrato_Bancario);
}

void TF_Banco_Detalhe::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    const Variant codigo = MainTable->FieldByName("CODIGO_BANCO")->Value();
    for (db::TQuery* q : {Q_TipoCodBar, Q_ProdutoFinanceiro, Q_HistConcBanco}) {
        q->Close();
        q->ParamByName("CODIGO_BANCO").SetValue(codigo);
        q->Open();
    }
    if (MainTable->State() == db::dsInsert)
        HabilitaCamposBanco(true);
    else
        HabilitaCamposBanco(!BancoPossuiHomologacao(codigo.AsFloat(0)));
}

bool TF_Banco_Detalhe::BancoPossuiHomologacao(double codigoBanco) {
    return ::BancoPossuiHomologacao(codigoBanco);
}

void TF_Banco_Detalhe::HabilitaCamposBanco(bool editavel) {
    for (vcl::TDBEdit* e : {DBEdit1, DBEdit2}) {
        e->ReadOnly = !editavel;
        e->Color = editavel ? vcl::clWindow : vcl::clMenu;
    }
    DBCheckBox1->Enabled = editavel;
}

void TF_Banco_Detalhe::DBEdit1Exit(rtl::TObject*) {
    const Variant codigo = MainTable->FieldByName("CODIGO_BANCO")->Value();
    MainTable->FieldByName("NOME")->SetValue(
        BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo));
    MainTable->FieldByName("HOME_PAGE")
        ->SetValue(BuscaValor("DURNA_FIN.BANCO", "HOME_PAGE", "CODIGO_BANCO", "", codigo));
}

void TF_Banco_Detalhe::edtCodigoISPBKeyPress(rtl::TObject*, char32_t& Key) {
    if (!((Key >= U'0' && Key <= U'9') || Key == U'\b'))
        Key = 0;
}

void TF_Banco_Detalhe::edtCodigoISPBChange(rtl::TObject*) {
    if (!edtCodigoISPB->Text().empty())
        edtCodigoISPB->MaxLength = 8;
}

void TF_Banco_Detalhe::DBGrid1DrawColumnCell(rtl::TObject*, const vcl::TRect& Rect, int DataCol,
                                             vcl::TColumn* Column, vcl::TGridDrawState State) {
    if (State.Contains(vcl::gdSelected))
        DBGrid1->Canvas->Font->Color = vcl::clWhite;
    else if (Q_TipoCodBar->FieldByName("CODIGO_BARRA_PADRAO")->Value().AsFloat(0) == 1)
        DBGrid1->Canvas->Font->Color = vcl::clBlue;
    else
        DBGrid1->Canvas->Font->Color = vcl::clBlack;
    DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Banco_Detalhe::GravaBancoAntes() {
    if (MainTable->State() == db::dsInsert || MainTable->State() == db::dsEdit)
        Grava();
    if (MainTable->State() == db::dsBrowse)
        MainTable->Edit();
}

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(rtl::TObject*) {
    GravaBancoAntes();
    if (bt_AdicionaTpCodBar->Enabled() && bt_AdicionaTpCodBar->Visible())
        F_TipoCodBar->Adiciona(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(rtl::TObject*) {
    GravaBancoAntes();
    if (bt_ModificaTpCodBar->Enabled() && bt_ModificaTpCodBar->Visible())
        F_TipoCodBar->Modifica(Q_TipoCodBar);
}

// One question and one transaction: the type's layout rows go with it, or neither does.
void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(rtl::TObject*) {
    if (!bt_ExcluirTpCodBar->Enabled() || !bt_ExcluirTpCodBar->Visible())
        return;
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        vcl::Application->MessageBox(BancoTextos::NenhumTipoExcluir, BancoTextos::Advertencia,
                                     vcl::MB_OK | vcl::MB_ICONWARNING);
        rtl::Abort();
    }
    const Variant id = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value();
    const Variant campos = BuscaValor("DURNA_FIN.CONFIG_BOLETO", "COUNT(1)", "ID_TIPO_CODBAR", "", id);
    if (campos.AsFloat(0) > 0) {
        if (vcl::Application->MessageBox(BancoTextos::ExistemCampos, BancoTextos::Confirmacao,
                                         vcl::MB_YESNO | vcl::MB_ICONQUESTION) != vcl::IDYES)
            rtl::Abort();
    } else if (vcl::MessageDlg(BaseFormTexts::kExcluir, vcl::mtConfirmation, vcl::mbYesNo) != vcl::mrYes) {
        rtl::Abort();
    }
    BaseForms::AplicaEmTransacao(
        Q_TipoCodBar,
        [&] {
            db::TQuery linhas(nullptr);
            linhas.SetDatabaseName("Data_Base");
            linhas.SQL().SetText(BancoSQL::ExcluiLinhasTipoCodBar());
            linhas.ParamByName("ID_TIPO_CODBAR").SetValue(id);
            linhas.ExecSQL();
            Q_TipoCodBar->Delete();
        },
        1, [](uint8_t) {}, [this] { Q_TipoCodBar->CancelUpdates(); });
    if (MainTable->State() == db::dsBrowse)
        MainTable->Edit();
}

void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_TIPO_CODBAR")->SetValue(ProximoSequencial("DURNA_FIN.SQ_TIPO_CODBAR"));
    DataSet->FieldByName("CODIGO_BANCO")->SetValue(MainTable->FieldByName("CODIGO_BANCO")->Value());
    DataSet->FieldByName("CODIGO_BARRA_PADRAO")->SetValue(0);
}

void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(db::TDataSet* DataSet) {
    if (DataSet->FieldByName("CODIGO_BARRA_PADRAO")->Value().AsFloat(0) != 1)
        return;
    if (ExisteTipoPadrao(DataSet->FieldByName("CODIGO_BANCO")->Value().AsFloat(0),
                         DataSet->FieldByName("ID_TIPO_CODBAR")->Value().AsFloat(0))) {
        vcl::Application->MessageBox(BancoTextos::TipoPadraoExiste, BancoTextos::Informacao,
                                     vcl::MB_OK | vcl::MB_ICONINFORMATION);
        rtl::Abort();
    }
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(rtl::TObject*) {
    if (!Q_TipoCodBar->Active() || Q_TipoCodBar->IsEmpty()) {
        vcl::Application->MessageBox(BancoTextos::NenhumTipoCopiar, BancoTextos::Advertencia,
                                     vcl::MB_OK | vcl::MB_ICONWARNING);
        rtl::Abort();
    }
    const Variant id = Q_TipoCodBar->FieldByName("ID_TIPO_CODBAR")->Value();
    MostraCopiaTipoCodBar(
        this, {.CodigoBanco = MainTable->FieldByName("CODIGO_BANCO")->Value().AsFloat(0),
               .Banco = MainTable->FieldByName("CODIGO_BANCO")->AsString() + " - " +
                        MainTable->FieldByName("NOME")->AsString(),
               .IdTipoCodBar = id.AsFloat(0),
               .Tipo = id.AsString() + " - " + Q_TipoCodBar->FieldByName("DESCRICAO")->AsString()});
    Q_TipoCodBar->Close();
    Q_TipoCodBar->Open();
    try {
        Q_TipoCodBar->Locate("ID_TIPO_CODBAR", id, {});
    } catch (const rtl::Exception&) {
        // The row may be gone; the list stays where it opened.
    }
}

// A link to a product is stored as soon as it is added or removed, whatever then happens to the bank.
void TF_Banco_Detalhe::SpeedButton2Click(rtl::TObject*) {
    GravaBancoAntes();
    if (!F_PesquisaGlobal5)
        vcl::Application->CreateForm(F_PesquisaGlobal5);
    const Variant produto =
        F_PesquisaGlobal5->Open(BancoSQL::ProdutosDisponiveis(), 1, 2, 1, pgWordSearch, "",
                                {{"CODIGO_BANCO", MainTable->FieldByName("CODIGO_BANCO")->Value()}});
    if (produto.IsNull())
        return;
    Q_ProdutoFinanceiro->Append();
    Q_ProdutoFinanceiro->FieldByName("ID_PRODUTO_FINANCEIRO")->SetValue(produto);
    Q_ProdutoFinanceiro->FieldByName("DESCRICAO")
        ->SetValue(
            BuscaValor("DURNA_FIN.PRODUTO_FINANCEIRO", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", "", produto));
    Q_ProdutoFinanceiro->Post();
}

void TF_Banco_Detalhe::SpeedButton4Click(rtl::TObject*) {
    if (MainTable->State() == db::dsBrowse)
        MainTable->Edit();
    if (!Q_ProdutoFinanceiro->Active() || Q_ProdutoFinanceiro->IsEmpty())
        return;
    if (vcl::MessageDlg("Deseja excluir o registro ?", vcl::mtConfirmation, vcl::mbYesNo) == vcl::mrYes)
        Q_ProdutoFinanceiro->Delete();
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterInsert(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_BANCO_PRODUTO_FINANCEIRO")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"));
    DataSet->FieldByName("CODIGO_BANCO")->SetValue(MainTable->FieldByName("CODIGO_BANCO")->Value());
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterPost(db::TDataSet*) {
    Q_ProdutoFinanceiro->ApplyUpdates();
    Q_ProdutoFinanceiro->CommitUpdates();
}

void TF_Banco_Detalhe::Q_ProdutoFinanceiroAfterDelete(db::TDataSet*) {
    Q_ProdutoFinanceiro->ApplyUpdates();
    Q_ProdutoFinanceiro->CommitUpdates();
}

// ---- the cheque page and the statement histories

void TF_Banco_Detalhe::LigaChequeEExtrato() {
    Q_HistConcBanco->SQL().SetText(HistoricoConciliacaoSQL::Lista);
    UpdateSQL_HistConcBanco->InsertSQL().SetText(HistoricoConciliacaoSQL::Insere);
    UpdateSQL_HistConcBanco->ModifySQL().SetText(HistoricoConciliacaoSQL::Atualiza);
    UpdateSQL_HistConcBanco->DeleteSQL().SetText(HistoricoConciliacaoSQL::Exclui);
    Q_HistConcBanco->AfterInsert = std::bind_front(&TF_Banco_Detalhe::Q_HistConcBancoAfterInsert, this);
    Q_HistConcBanco->BeforePost = std::bind_front(&TF_Banco_Detalhe::Q_HistConcBancoBeforePost, this);
    const std::pair<vcl::TSpeedButton*, void (TF_Banco_Detalhe::*)(rtl::TObject*)> botoes[] = {
        {b_valor, &TF_Banco_Detalhe::b_valorClick},
        {b_extenso1, &TF_Banco_Detalhe::b_extenso1Click},
        {b_extenso2, &TF_Banco_Detalhe::b_extenso2Click},
        {b_nominal, &TF_Banco_Detalhe::b_nominalClick},
        {b_cidade, &TF_Banco_Detalhe::b_cidadeClick},
        {b_ano, &TF_Banco_Detalhe::b_anoClick},
        {btVencimento, &TF_Banco_Detalhe::btVencimentoClick},
        {b_adiciona, &TF_Banco_Detalhe::b_adicionaClick},
        {b_modifica, &TF_Banco_Detalhe::b_modificaClick},
        {b_exclui, &TF_Banco_Detalhe::b_excluiClick}};
    for (const auto& [botao, clique] : botoes)
        botao->OnClick = std::bind_front(clique, this);
    DBGrid3->OnDblClick = [this](rtl::TObject*) { b_modifica->Click(); };
    const std::pair<const char*, vcl::TSpeedButton*> menus[] = {
        {"MenuItem1", b_adiciona}, {"MenuItem2", b_modifica}, {"MenuItem3", b_exclui}};
    for (const auto& [nome, botao] : menus)
        if (auto* item = dynamic_cast<vcl::TMenuItem*>(FindComponent(nome)))
            item->OnClick = [botao](rtl::TObject*) { botao->Click(); };
}

void TF_Banco_Detalhe::b_valorClick(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Valores, this, MainTable);
}

void TF_Banco_Detalhe::b_extenso1Click(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Extenso, this, MainTable);
}

void TF_Banco_Detalhe::b_extenso2Click(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Extenso2, this, MainTable);
}

void TF_Banco_Detalhe::b_nominalClick(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Nominal, this, MainTable);
}

void TF_Banco_Detalhe::b_cidadeClick(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Data, this, MainTable);
}

void TF_Banco_Detalhe::b_anoClick(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Ano, this, MainTable);
}

void TF_Banco_Detalhe::btVencimentoClick(rtl::TObject*) {
    MostraChequeBanco(ItemCheque::Vencimento, this, MainTable);
}

void TF_Banco_Detalhe::b_adicionaClick(rtl::TObject*) {
    GravaBancoAntes();
    F_Banco_Detalhe_Extrato_Bancario->Adiciona(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_modificaClick(rtl::TObject*) {
    GravaBancoAntes();
    F_Banco_Detalhe_Extrato_Bancario->Modifica(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_excluiClick(rtl::TObject*) {
    GravaBancoAntes();
    F_Banco_Detalhe_Extrato_Bancario->Exclui(Q_HistConcBanco);
}

void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(db::TDataSet* DataSet) {
    HistoricoConciliacaoNovo(*DataSet, MainTable->FieldByName("CODIGO_BANCO")->Value());
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(db::TDataSet* DataSet) {
    HistoricoConciliacaoAntesGravar(*DataSet);
}

void AbreCadastroBanco() {
    // Freed when the call ends, whatever the outcome.
    vcl::TGlobalFormRef libera(F_Banco);
    vcl::CreateForm<TF_Banco>(vcl::Application, F_Banco);
    F_Banco->ShowModal();
}
