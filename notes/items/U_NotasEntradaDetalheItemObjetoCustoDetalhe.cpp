#include "notes/items/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "frame/U_DURNA.h"
#include "notes/CustoContabil.h"
#include "notes/NotaPesquisas.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
using rtl::Variant;
namespace T = TextosObjetoCustoItem;
namespace C = CustoContabil;

TF_NotasEntradaDetalheItemObjetoCustoDetalhe* F_NotasEntradaDetalheItemObjetoCustoDetalhe = nullptr;

namespace {

// The dialog's height with the fleet group shown.
constexpr int kAltura = 358;

bool Vazio(const Variant& v) {
    return v.IsNull() || rtl::Trim(v.AsString()).empty();
}

bool MetodoC() {
    return rtl::Trim(ValorConfig("calculo_faturamento").AsString()) == "METODO_C";
}

// The user may use some cost object, when the account ties none.
std::string AlgumConcedido() {
    return "EXISTS (SELECT 1 FROM DURNA_GER.OBJETO_CUSTO_FUNCIONARIO ocf\n"
           "          JOIN DURNA_RH.FUNCIONARIO fu ON fu.id_funcionario = ocf.id_funcionario\n"
           "         WHERE fu.username = USER)";
}

// Unified chart: the commitment is a leaf account of the company reachable from a cost object granted to
// the user, through the account's cost objects when it lists some.
std::string EmpenhoDoUsuarioUnificado() {
    return "SELECT /*PRG# 6776*/ 1 FROM DURNA_FIS.CONTA_CONTABIL cc\n"
           " WHERE cc.conta = :codigo_empenho\n" +
           C::DaEmpresa() + C::Folha() +
           "   AND (EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
           "                 WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil\n" +
           C::ObjetoConcedido("co.codigo_objeto_custo") +
           "               )\n"
           "        OR (NOT EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
           "                         WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil)\n"
           "            AND " +
           AlgumConcedido() + "))";
}

std::string EmpenhoDoUsuarioSeparado() {
    return "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.EMPENHO_CONTA ec\n"
           " WHERE ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n" +
           C::ObjetoConcedido("ec.codigo_objeto_custo");
}

// The cost object's first test: unified, an active granted object and a leaf account of the company for
// the commitment; separate, a granted object linked to the commitment and the company whose derived account
// exists.
std::string ObjetoPrimeiroTeste(bool unificado) {
    std::string s = "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.OBJETO_CUSTO o\n";
    if (unificado)
        return s +
               "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = :codigo_empenho\n"
               " WHERE o.codigo_objeto_custo = :codigo_objeto_custo AND o.ativo = 1\n" +
               C::DaEmpresa() + C::Folha() + C::ObjetoConcedido("o.codigo_objeto_custo");
    return s +
           "  JOIN DURNA_GER.EMPENHO_CONTA ec ON ec.codigo_objeto_custo = o.codigo_objeto_custo\n"
           "  JOIN DURNA_FIS.CONTA_CONTABIL cc\n"
           "    ON cc.conta = DURNA_FIN.PROCURA_CONTA_EMPENHO(:codigo_empenho, :codigo_empresa,"
           " o.codigo_objeto_custo)\n"
           " WHERE o.codigo_objeto_custo = :codigo_objeto_custo\n"
           "   AND ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n" +
           C::ObjetoConcedido("o.codigo_objeto_custo");
}

// The second test: unified, a granted object tied to the commitment's leaf account, or any granted one when
// the account ties none; separate, a granted object linked to the commitment and the company.
std::string ObjetoSegundoTeste(bool unificado) {
    if (unificado)
        return "SELECT /*PRG# 6776*/ 1 FROM DURNA_FIS.CONTA_CONTABIL cc\n"
               " WHERE cc.conta = :codigo_empenho\n" +
               C::DaEmpresa() + C::Folha() + C::ObjetoConcedido(":codigo_objeto_custo") +
               "   AND (EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
               "                 WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil\n"
               "                   AND co.codigo_objeto_custo = :codigo_objeto_custo)\n"
               "        OR NOT EXISTS (SELECT 1 FROM DURNA_FIS.CONTA_CONTABIL_OBJETO_CUSTO co\n"
               "                        WHERE co.codigo_conta_contabil = cc.codigo_conta_contabil))";
    return "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.EMPENHO_CONTA ec\n"
           " WHERE ec.codigo_objeto_custo = :codigo_objeto_custo\n"
           "   AND ec.codigo_empenho = :codigo_empenho AND ec.codigo_empresa = :codigo_empresa\n" +
           C::ObjetoConcedido("ec.codigo_objeto_custo");
}

// An asset of the company's group (the company, its branches, its head company and the head's other
// branches), as fleet equipment with its state or as an industrial object, counted active.
constexpr const char* kBemDoGrupo =
    "SELECT /*PRG# 6776*/ b.id_bem, b.descricao, x.ativo_inativo\n"
    "  FROM DURNA_FIS.BEM b\n"
    "  JOIN (SELECT e.id_bem, e.ativo_inativo FROM DURNA_FRO.EQUIPAMENTO e\n"
    "        UNION\n"
    "        SELECT oi.id_bem, 'A' FROM DURNA_MAN.OBJETO_INDUSTRIA oi) x ON x.id_bem = b.id_bem\n"
    " WHERE b.codigo_bem = :codigo_bem\n"
    "   AND (b.codigo_empresa = :codigo_empresa\n"
    "        OR b.codigo_empresa IN (SELECT f.codigo_empresa_filial FROM DURNA_FIS.FILIAL f\n"
    "                                 WHERE f.codigo_empresa = :codigo_empresa)\n"
    "        OR b.codigo_empresa IN (SELECT f.codigo_empresa FROM DURNA_FIS.FILIAL f\n"
    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa)\n"
    "        OR b.codigo_empresa IN (SELECT f2.codigo_empresa_filial FROM DURNA_FIS.FILIAL f\n"
    "                                  JOIN DURNA_FIS.FILIAL f2 ON f2.codigo_empresa = f.codigo_empresa\n"
    "                                 WHERE f.codigo_empresa_filial = :codigo_empresa))\n"
    " ORDER BY CASE x.ativo_inativo WHEN 'A' THEN 0 ELSE 1 END";

void Abre(db::TQuery& q, std::initializer_list<std::pair<const char*, Variant>> params) {
    q.Close();
    for (const auto& [nome, valor] : params)
        if (db::TParam* p = q.Params().FindParam(nome))
            p->SetValue(valor);
    q.Open();
}

} // namespace

TF_NotasEntradaDetalheItemObjetoCustoDetalhe::TF_NotasEntradaDetalheItemObjetoCustoDetalhe(
    rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, TF_NotasEntradaDetalheItemObjetoCustoDetalhe_Components::kResourceName,
                     TF_NotasEntradaDetalheItemObjetoCustoDetalhe_Components::Fields());
    Q_ContaContabil->SQL().SetText(C::ContaDoCodigo());
    vcl::BindHandlers(
        *this,
        {
            {&TF_NotasEntradaDetalheItemObjetoCustoDetalhe::OnShow,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow},
            {"DBEdit3", &vcl::TDBEdit::OnExit,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores},
            {"edtKMAtual", &vcl::TDBEdit::OnExit,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores},
            {"DBEdit1", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit},
            {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit},
            {"DBEdit4", &vcl::TDBEdit::OnExit, &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit},
            {"DBEdit1", &vcl::TDBEdit::OnKeyDown,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1KeyDown},
            {"DBEdit2", &vcl::TDBEdit::OnKeyDown,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2KeyDown},
            {"DBEdit4", &vcl::TDBEdit::OnKeyDown,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4KeyDown},
            {"b_objeto_custo", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick},
            {"b_empenho", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick},
            {"b_equipamento", &vcl::TSpeedButton::OnClick,
             &TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_equipamentoClick},
        });
    B_Novo->OnClick = nullptr;
    Novo1->OnClick = nullptr;
}

Variant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Campo(const char* nome) const {
    return MainTable->FieldByName(nome)->Value();
}

Variant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Empresa() const {
    return Nota->FieldByName("CODIGO_EMPRESA")->Value();
}

int64_t TF_NotasEntradaDetalheItemObjetoCustoDetalhe::ObjetosDaConta() const {
    return C::ColunaConta(*Q_ContaContabil, "possui_objeto_custo").AsInteger(0);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Recusa(const char* texto, TMsgDlgType tipo,
                                                          TWinControl* foco) {
    MessageDlg(texto, tipo, {mbOK});
    if (foco && foco->CanFocus())
        foco->SetFocus();
    rtl::Abort();
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::LiberaObjeto(bool livre) {
    b_objeto_custo->Enabled = livre;
    DBEdit1->ReadOnly = !livre;
    DBEdit1->Color = livre ? clWindow : clMenu;
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow(rtl::TObject* Sender) {
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
    Atualiza_Valores(Sender);
    plano_contas_unificado = static_cast<int>(ValorConfig("plano_contas_unificado").AsInteger(0));
    // The dialog serves every row: what the last row's account locked opens again until this row's says.
    LiberaObjeto(true);
    if (MainTable->State() == db::dsEdit && Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    Label2->Caption = Unificado() ? T::kContaContabil : T::kEmpenho;
    const Variant nota = dynamic_cast<db::TQuery&>(*MainTable).ParamByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    Abre(*Q_INFORMAR_EQUIPAMENTO, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    pnlbem->Visible = C::ColunaConta(*Q_INFORMAR_EQUIPAMENTO, "INFORMAR_EQUIPAMENTO").AsInteger(0) == 1;
    const bool frotas = MaterialCombustivel();
    gpbFrotas->Visible = frotas;
    Height = frotas ? kAltura : kAltura - gpbFrotas->Height();
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores(rtl::TObject*) {
    if (!Totais)
        return;
    Totais->Close();
    Totais->Open();
}

bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::MaterialCombustivel() {
    Variant material = Campo("CODIGO_MATERIAL");
    // A new row takes the item's material only when it is stored.
    if (Vazio(material) && Item)
        material = Item->FieldByName("CODIGO_MATERIAL")->Value();
    return C::ExisteRegistro("SELECT /*PRG# 6776*/ 1 FROM DURNA_MAT.MATERIAL m\n"
                             "  JOIN DURNA_FRO.PARAMETRO_EMPRESA p\n"
                             "    ON p.codigo_grupo_combustivel = m.codigo_grupo\n"
                             "   AND p.codigo_familia_combustivel = m.codigo_familia\n"
                             " WHERE m.codigo_material = :material AND p.codigo_empresa = :empresa",
                             {{"material", material}, {"empresa", Empresa()}});
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::verifica_conta_contabil(const Variant& codigo_empenho) {
    Abre(*Q_ContaContabil, {{"codigo_empenho", codigo_empenho}, {"codigo_empresa", Empresa()}});
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)
        MainTable->Edit();
    switch (C::ObjetoPelaConta(*Q_ContaContabil)) {
    case C::TObjetoPelaConta::Fixo:
        MainTable->FieldByName("codigo_objeto_custo")
            ->SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo")->Value());
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(Q_ContaContabil->FieldByName("descricao")->Value());
        LiberaObjeto(false);
        break;
    case C::TObjetoPelaConta::Livre:
        LiberaObjeto(true);
        break;
    case C::TObjetoPelaConta::Nenhum:
        MainTable->FieldByName("codigo_objeto_custo")->Clear();
        MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        LiberaObjeto(false);
        break;
    }
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick(rtl::TObject*) {
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
    if (Unificado())
        verifica_conta_contabil(Campo("CODIGO_EMPENHO"));
    const bool porConta = Unificado() && ObjetosDaConta() > 1;
    GravaEscolha(DBEdit1, MainTable->FieldByName("codigo_objeto_custo"),
                 PesquisaGlobal(
                     C::ObjetosCusto(!Unificado(), porConta, false, false) +
                         "   AND o.descricao LIKE :WordSearch\n ORDER BY o.descricao",
                     2, true,
                     {{"codigo_empenho", Campo("CODIGO_EMPENHO")},
                      {"codigo_empresa", Empresa()},
                      {"codigo_conta_contabil", C::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil")}}));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick(rtl::TObject*) {
    if (DBEdit2->CanFocus())
        DBEdit2->SetFocus();
    std::string sql;
    if (Unificado())
        sql = "SELECT /*PRG# 6776*/ DISTINCT e.descricao \"Descrição\", e.codigo_empenho \"Conta Contábil\"\n"
              "  FROM DURNA_GER.EMPENHO e\n"
              "  JOIN DURNA_GER.GRUPO_EMPENHO g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho\n"
              "  JOIN DURNA_FIS.CONTA_CONTABIL cc ON cc.conta = e.codigo_empenho\n"
              " WHERE g.tipo IN ('D', 'I')\n" +
              C::DaEmpresa() + C::Folha();
    else
        sql = C::Empenhos(false, false);
    GravaEscolha(DBEdit2, MainTable->FieldByName("CODIGO_EMPENHO"),
                 PesquisaGlobal(sql + "   AND UPPER(e.descricao) LIKE :WordSearch\n ORDER BY 1", 2, true,
                                {{"codigo_empresa", Empresa()}}));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_equipamentoClick(rtl::TObject*) {
    if (DBEdit4->CanFocus())
        DBEdit4->SetFocus();
    GravaEscolha(DBEdit4, MainTable->FieldByName("CODIGO_BEM"),
                 PesquisaGlobal("SELECT /*PRG# 6776*/ SUBSTR(b.descricao, 1, 40) \"Descrição\","
                                " b.codigo_bem \"Código\", e.placa \"Placa\"\n"
                                "  FROM DURNA_FIS.BEM b\n"
                                "  JOIN DURNA_FRO.EQUIPAMENTO e ON e.id_bem = b.id_bem\n"
                                " WHERE e.ativo_inativo = 'A' AND b.descricao LIKE :WordSearch\n"
                                "UNION\n"
                                "SELECT SUBSTR(b.descricao, 1, 40), b.codigo_bem, NULL\n"
                                "  FROM DURNA_FIS.BEM b\n"
                                "  JOIN DURNA_MAN.OBJETO_INDUSTRIA oi ON oi.id_bem = b.id_bem\n"
                                " WHERE b.descricao LIKE :WordSearch\n"
                                " ORDER BY 1",
                                2, true));
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit2->Text()).empty())
        return;
    const Variant empenho = Campo("CODIGO_EMPENHO");
    if (Unificado())
        verifica_conta_contabil(empenho);
    const std::initializer_list<std::pair<const char*, Variant>> params = {{"codigo_empenho", empenho},
                                                                           {"codigo_empresa", Empresa()}};
    bool permitido;
    if (MetodoC())
        permitido = C::ExisteRegistro(
            "SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.EMPENHO WHERE codigo_empenho = :codigo_empenho", params);
    else
        permitido =
            C::ExisteRegistro(Unificado() ? EmpenhoDoUsuarioUnificado() : EmpenhoDoUsuarioSeparado(), params);
    // The user's grant counts also for an account with at most one cost object.
    if (!permitido)
        Recusa(T::kEmpenhoNaoPermitido, mtWarning, DBEdit2);
    MainTable->FieldByName("DESCRICAO_EMPENHO")
        ->SetValue(BuscaValor("DURNA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", empenho));
    auto q = NovaConsulta({"SELECT /*PRG# 6776*/ ativo, tipo_empenho_financeiro FROM DURNA_GER.EMPENHO"
                           " WHERE codigo_empenho = :codigo_empenho"});
    q->ParamByName("codigo_empenho").SetValue(empenho);
    q->Open();
    if (q->IsEmpty())
        return;
    if (q->FieldByName("ativo")->Value().AsInteger(1) == 0)
        Recusa(T::kEmpenhoDesativado, mtWarning, DBEdit2);
    if (q->FieldByName("tipo_empenho_financeiro")->Value().AsInteger(1) == 0)
        Recusa(T::kEmpenhoFinanceiro, mtWarning, DBEdit2);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit(rtl::TObject*) {
    if (rtl::Trim(DBEdit1->Text()).empty())
        return;
    const Variant objeto = Campo("codigo_objeto_custo");
    const std::initializer_list<std::pair<const char*, Variant>> params = {
        {"codigo_objeto_custo", objeto},
        {"codigo_empenho", Campo("CODIGO_EMPENHO")},
        {"codigo_empresa", Empresa()}};
    bool permitido;
    if (MetodoC())
        permitido = C::ExisteRegistro("SELECT /*PRG# 6776*/ 1 FROM DURNA_GER.OBJETO_CUSTO"
                                      " WHERE codigo_objeto_custo = :codigo_objeto_custo",
                                      params);
    else
        permitido = C::ExisteRegistro(ObjetoPrimeiroTeste(Unificado()), params) ||
                    C::ExisteRegistro(ObjetoSegundoTeste(Unificado()), params);
    // The user's grant counts also for an account with at most one cost object.
    if (!permitido)
        Recusa(T::kObjetoNaoPermitido, mtWarning, DBEdit1);
    MainTable->FieldByName("DESCRICAO_OBJETO_CUSTO")
        ->SetValue(BuscaValor("DURNA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", objeto));
    if (BuscaValor("DURNA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", "", objeto).AsInteger(1) == 0)
        Recusa(T::kObjetoInativo, mtWarning, DBEdit1);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit(rtl::TObject*) {
    if (!DBEdit4->CanFocus() || rtl::Trim(DBEdit4->Text()).empty())
        return;
    const Variant codigo = Campo("CODIGO_BEM");
    Variant idBem(0LL);
    if (codigo.AsFloat(0) != 0) {
        auto q = NovaConsulta({kBemDoGrupo});
        q->ParamByName("codigo_bem").SetValue(codigo);
        q->ParamByName("codigo_empresa").SetValue(Empresa());
        q->Open();
        if (q->IsEmpty())
            Recusa(T::kBemNaoLocalizado, mtError, DBEdit4);
        if (q->FieldByName("ativo_inativo")->AsString() != "A")
            Recusa(T::kBemInativo, mtError, DBEdit4);
        MainTable->FieldByName("DESCRICAO_BEM")->SetValue(q->FieldByName("descricao")->Value());
        idBem = q->FieldByName("id_bem")->Value();
    }
    Abre(*Q_ObjCusto, {{"ID_BEM", idBem}});
    if (DBEdit1->ReadOnly())
        return;
    const Variant objeto = C::ColunaConta(*Q_ObjCusto, "CODIGO_OBJETO_CUSTO");
    MainTable->FieldByName("codigo_objeto_custo")->SetValue(objeto.IsNull() ? Variant(0LL) : objeto);
    DBEdit1Exit(DBEdit1);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (TeclaPesquisa(Key, b_objeto_custo))
        Key = 0;
}

// The commitment and asset lookups answer F3 whatever their buttons' state.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    Key = 0;
    b_empenhoClick(b_empenho);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    Key = 0;
    b_equipamentoClick(b_equipamento);
}

void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::RegrasGravacao(db::TDataSet& Linha) {
    auto campo = [&Linha](const char* nome) { return Linha.FieldByName(nome)->Value(); };
    auto vazio = [](const Variant& v) { return v.IsNull() || v.AsFloat(0) == 0; };
    if (vazio(campo("ID_OBJETO_CUSTO_ITEM_ENTRADA")))
        Linha.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
            ->SetAsFloat(ProximoSequencial("DURNA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA"));
    if (Item) {
        if (Vazio(campo("CODIGO_MATERIAL")))
            Linha.FieldByName("CODIGO_MATERIAL")->SetValue(Item->FieldByName("CODIGO_MATERIAL")->Value());
        if (vazio(campo("Codigo_Almoxarifado")))
            Linha.FieldByName("Codigo_Almoxarifado")
                ->SetValue(Item->FieldByName("CODIGO_ALMOXARIFADO")->Value());
        if (vazio(campo("SEQUENCIAL_NOTA_ENTRADA")))
            Linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
                ->SetValue(Item->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    }
    if (Unificado()) {
        const Variant empenho = campo("CODIGO_EMPENHO");
        verifica_conta_contabil(empenho);
        if (ObjetosDaConta() >= 1 &&
            !C::ObjetoDaConta(campo("codigo_objeto_custo"),
                              C::ColunaConta(*Q_ContaContabil, "codigo_conta_contabil")))
            Recusa(T::kObjetoDaConta, mtError, nullptr);
        if (C::ColunaConta(*Q_ContaContabil, "possui_centro_custo").AsInteger(0) == 0 &&
            !campo("codigo_objeto_custo").IsNull())
            Linha.FieldByName("codigo_objeto_custo")->Clear();
        if (!Vazio(empenho) && !(C::EmpenhoContaUtilizavel(empenho, Empresa()) && C::GrupoDespesa(empenho)))
            Recusa(T::kContaInvalida, mtError, nullptr);
    }
    // An asset taken off the row leaves no asset behind.
    const Variant bem = campo("codigo_bem");
    Linha.FieldByName("id_bem")->SetValue(
        Vazio(bem) ? Variant() : BuscaValor("DURNA_FIS.BEM", "id_bem", "codigo_bem", "", bem));
}
