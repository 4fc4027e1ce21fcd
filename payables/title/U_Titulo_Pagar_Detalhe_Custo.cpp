#include "payables/title/U_Titulo_Pagar_Detalhe_Custo.h"

#include "frame/C_PesquisaGlobal2.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "payables/title/TitlePage.h"
#include "payables/title/TituloCustoSQL.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;

TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

using Valores = std::initializer_list<std::pair<const char*, Variant>>;

std::unique_ptr<db::TQuery> Abre(const std::string& sql, Valores valores) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : valores)
        if (db::TParam* p = q->Params().FindParam(nome))
            p->SetValue(valor);
    q->Open();
    return q;
}

void Libera(TWinControl* edit, TControl* botao, bool livre) {
    botao->Enabled = livre;
    edit->Enabled = true;
    HabilitaControle(edit, livre);
}

} // namespace

TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_Titulo_Pagar_Detalhe_Custo_Components::kResourceName,
                     TF_Titulo_Pagar_Detalhe_Custo_Components::Fields());
    Q_ContaContabil->SQL().SetText(TituloCustoSQL::ContaContabil);
    vcl::BindHandlers(
        *this, {
                   {&TF_Titulo_Pagar_Detalhe_Custo::OnShow, &TF_Titulo_Pagar_Detalhe_Custo::FormShow},
                   {&TF_Titulo_Pagar_Detalhe_Custo::OnClose, &TF_Titulo_Pagar_Detalhe_Custo::FormClose},
                   {"B_Grava", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick},
                   {"b_empenho", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick},
                   {"b_objeto", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick},
                   {"btn_historico", &vcl::TSpeedButton::OnClick,
                    &TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick},
                   {"DBEdit3", &vcl::TDBEdit::OnKeyDown, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit3KeyDown},
                   {"DBEdit2", &vcl::TDBEdit::OnKeyDown, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit2KeyDown},
                   {"DBEdit4", &vcl::TDBEdit::OnKeyDown, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit4KeyDown},
                   {"DBEdit3", &vcl::TDBEdit::OnExit, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit},
                   {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit},
                   {"DBEdit4", &vcl::TDBEdit::OnExit, &TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit},
               });
}

void TF_Titulo_Pagar_Detalhe_Custo::LigaTitulo(ITitlePage& titulo) {
    titulo_ = &titulo;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TDataAware*>(Components(i)); c && !c->DataField().empty())
            c->DataSource = &titulo.Control<db::TDataSource>("DS_Custo_Titulo_Pagar");
    auto& total = titulo.Control<db::TDataSource>("DS_Total_Custo");
    DBText13->DataSource = &total;
    DBText12->DataSource = &total;
}

db::TDataSet& TF_Titulo_Pagar_Detalhe_Custo::Linha() const {
    return titulo_->Control<db::TQuery>("Q_Custo_Titulo_Pagar");
}

Variant TF_Titulo_Pagar_Detalhe_Custo::Campo(const char* nome) const {
    return Linha().FieldByName(nome)->Value();
}

Variant TF_Titulo_Pagar_Detalhe_Custo::Empresa() const {
    return titulo_->Campo("CODIGO_EMPRESA");
}

int TF_Titulo_Pagar_Detalhe_Custo::UtilizaDevolucao() const {
    return titulo_->UtilizaDevolucao();
}

bool TF_Titulo_Pagar_Detalhe_Custo::VariosObjetos() const {
    return Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty() &&
           Q_ContaContabil->FieldByName("possui_objeto_custo")->Value().AsInteger(0) > 1;
}

void TF_Titulo_Pagar_Detalhe_Custo::Edita() {
    if (Linha().State() != db::dsEdit && Linha().State() != db::dsInsert)
        Linha().Edit();
}

void TF_Titulo_Pagar_Detalhe_Custo::Recusa(const char* texto, TWinControl* foco) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (foco->CanFocus())
        foco->SetFocus();
    rtl::Abort();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormShow(rtl::TObject* Sender) {
    // 1
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    B_Grava->Enabled = true;
    Grava1->Enabled = true;
    B_Novo->Enabled = UtilizaDevolucao() == 0;
    // 2
    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    // 3
    const bool livre = Campo("ORIGEM").IsNull() || Campo("ORIGEM").AsString() != "A";
    for (TControl* c : std::initializer_list<TControl*>{DBEdit3, b_empenho, DBEdit2, b_objeto})
        c->Enabled = livre;
    // 4
    if (Linha().State() == db::dsInsert)
        L_Conta_Contabil->Caption = "";
    else
        DBEdit2Exit(DBEdit2);
    // 5
    if (Linha().State() == db::dsEdit && Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    // 6
    Label3->Caption = Unificado() ? TextosCustoTitulo::kContaContabil : TextosCustoTitulo::kEmpenho;
    L_Conta_Contabil->Visible = !Unificado();
    // 7
    const Variant historico = PrimeiroValor(*NewQuery({TituloCustoSQL::VisualizaHistorico}));
    Panelhistorico->Visible = !historico.IsNull() && historico.AsFloat(0) == 1;
    // 8
    if (titulo_->NotaFechada()) {
        HabilitaEdicaoControles(GroupBox1, false);
        DBEdit1->Enabled = false;
        B_Novo->Enabled = false;
        B_Grava->Enabled = false;
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const Variant& codigo_empenho) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").SetValue(codigo_empenho);
    Q_ContaContabil->ParamByName("codigo_empresa").SetValue(Empresa());
    Q_ContaContabil->Open();
    Edita();
    const bool conta = !Q_ContaContabil->IsEmpty();
    const int64_t centro =
        conta ? Q_ContaContabil->FieldByName("possui_centro_custo")->Value().AsInteger(0) : 0;
    const int64_t objetos =
        conta ? Q_ContaContabil->FieldByName("possui_objeto_custo")->Value().AsInteger(0) : 0;
    if (centro == 1 && objetos == 1) {
        Linha()
            .FieldByName("CODIGO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo")->Value());
        Linha()
            .FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("descricao")->Value());
        Libera(DBEdit2, b_objeto, false);
    } else if (centro != 0) {
        if (Campo("ORIGEM").IsNull() || Campo("ORIGEM").AsString() != "A")
            Libera(DBEdit2, b_objeto, true);
    } else {
        Linha().FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        Linha().FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        Libera(DBEdit2, b_objeto, false);
    }
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(rtl::TObject*) {
    DBEdit3->SetFocus();
    const bool unificado = plano_contas_unificado != 0;
    const Variant v = F_PesquisaGlobal2->Open(TituloCustoSQL::Empenhos(unificado, false), 2, 1, 1,
                                              pgWordSearch, {{"codigo_empresa", Empresa()}});
    if (v.IsNull())
        return;
    Edita();
    Linha().FieldByName("CODIGO_EMPENHO")->SetValue(v);
    DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3)
        b_empenho->Click();
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(rtl::TObject*) {
    if (!DBEdit3->Enabled || rtl::Trim(DBEdit3->Text).empty())
        return;
    const Variant empenho = Campo("CODIGO_EMPENHO");
    if (Unificado())
        verifica_conta_contabil(empenho);
    const bool unificado = plano_contas_unificado != 0;
    if (Abre(TituloCustoSQL::Empenhos(unificado, true),
             {{"codigo_empresa", Empresa()}, {"codigo_empenho", empenho}})
            ->IsEmpty())
        Recusa(unificado ? TextosCustoTitulo::kContaNaoEncontrada : TextosCustoTitulo::kEmpenhoNaoEncontrado,
               DBEdit3);
    const Variant descricao = BuscaValor("DURNA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho);
    Edita();
    Linha()
        .FieldByName("DESCRICAO_EMPENHO")
        ->SetValue("(" + rtl::Trim(empenho.AsString()) + ") " +
                   rtl::Trim(descricao.IsNull() ? std::string() : descricao.AsString()));
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(rtl::TObject*) {
    DBEdit2->SetFocus();
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    const Variant conta =
        VariosObjetos() ? Q_ContaContabil->FieldByName("codigo_conta_contabil")->Value() : Variant();
    const Variant v = F_PesquisaGlobal2->Open(
        TituloCustoSQL::ObjetosCusto(Unificado(), VariosObjetos(), false), 2, 1, 1, pgWordSearch,
        {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
         {"codigo_empresa", Empresa()},
         {"codigo_conta_contabil", conta}});
    if (v.IsNull())
        return;
    Edita();
    Linha().FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3 && b_objeto->Enabled)
        b_objeto->Click();
}

void TF_Titulo_Pagar_Detalhe_Custo::MostraConta(const std::string& sql) {
    auto q = Abre(sql, {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
                        {"codigo_empresa", Empresa()},
                        {"codigo_objeto_custo", Campo("CODIGO_OBJETO_CUSTO")}});
    L_Conta_Contabil->Caption = q->IsEmpty() ? std::string() : q->Fields()[0]->AsString();
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(rtl::TObject*) {
    if (!DBEdit2->Enabled) {
        MostraConta(TituloCustoSQL::ContaPeloVinculo);
        return;
    }
    if (rtl::Trim(DBEdit2->Text).empty())
        return;
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    const Variant conta =
        VariosObjetos() ? Q_ContaContabil->FieldByName("codigo_conta_contabil")->Value() : Variant();
    auto objeto = Abre(TituloCustoSQL::ObjetosCusto(Unificado(), VariosObjetos(), true),
                       {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
                        {"codigo_empresa", Empresa()},
                        {"codigo_conta_contabil", conta},
                        {"codigo_objeto_custo", Campo("CODIGO_OBJETO_CUSTO")}});
    if (objeto->IsEmpty())
        Recusa(Unificado() ? TextosCustoTitulo::kObjetoDaConta : TextosCustoTitulo::kObjetoDoEmpenho,
               DBEdit2);
    Edita();
    Linha().FieldByName("DESCRICAO_OBJETO_CUSTO")->SetValue(objeto->Fields()[0]->Value());
    MostraConta(TituloCustoSQL::ContaDoEmpenho);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(rtl::TObject*) {
    DBEdit4->SetFocus();
    const Variant v = F_PesquisaGlobal2->Open(TituloCustoSQL::Historicos, 1, 2, 3, pgWordSearch);
    if (v.IsNull())
        return;
    Edita();
    Linha().FieldByName("CODIGO_HISTORICO")->SetValue(v);
    Linha()
        .FieldByName("ID_HISTORICO")
        ->SetValue(BuscaValor("DURNA_FIS.HISTORICO", "ID_HISTORICO", "CODIGO_HISTORICO", "", v));
    DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == VK_F3 && btn_historico->Enabled)
        btn_historico->Click();
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(rtl::TObject*) {
    const Variant codigo = Campo("CODIGO_HISTORICO");
    const Variant descricao =
        IsBlank(codigo) ? Variant()
                        : BuscaValor("DURNA_FIS.HISTORICO", "DESCRICAO", "CODIGO_HISTORICO", "", codigo);
    if (Linha().State() == db::dsEdit || Linha().State() == db::dsInsert)
        Linha().FieldByName("DESCRICAO_HISTORICO")->SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(rtl::TObject* Sender) {
    if (rtl::Trim(DBEdit3->Text).empty()) {
        MessageDlg(TextosCustoTitulo::kCadastreEmpenho, mtInformation, {mbOK});
        if (DBEdit3->CanFocus())
            DBEdit3->SetFocus();
        rtl::Abort();
    }
    if (UtilizaDevolucao() != 1) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    {
        rtl::ScopeFail volta([this] {
            if (Linha().State() != db::dsEdit && Linha().State() != db::dsInsert)
                Linha().Edit();
        });
        Linha().Post();
        Linha().ApplyUpdates();
        Linha().CommitUpdates();
    }
    Close();
}

void TF_Titulo_Pagar_Detalhe_Custo::FormClose(rtl::TObject* Sender, TCloseAction& Action) {
    rtl::ScopeExit totais([this] { titulo_->ReabreTotalCusto(); });
    if (UtilizaDevolucao() == 0) {
        TF_DetailGrid2::FormClose(Sender, Action);
        return;
    }
    if (Pendente(&Linha()) || RegistroAlterado(&Linha()))
        if (MessageDlg(BaseFormTexts::kGravar, mtConfirmation, mbYesNo) == mrYes) {
            Linha().Post();
            Linha().ApplyUpdates();
            Linha().CommitUpdates();
        }
}
