// The note form's payables: its titles raised, changed and deleted through accounts payable's contract.
#include "notes/NotaTitulosPagar.h"

#include <cmath>

#include "frame/U_DURNA.h"
#include "notes/U_NotasEntradaDetalhe.h"
#include "payables/title/TituloPagarContrato.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;
using rtl::Variant;

namespace {

using Parametros = std::initializer_list<std::pair<const char*, Variant>>;

std::unique_ptr<db::TQuery> Le(const std::string& sql, Parametros p) {
    auto q = NewQuery({sql});
    for (const auto& [nome, valor] : p)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// The species a note's title takes: the company's default, else "DUP"; only one the user may use.
std::unique_ptr<db::TQuery> EspecieDoTitulo(const Variant& empresa) {
    const Variant padrao = BuscaValor("DURNA_MAT.PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_DEFAULT",
                                      "CODIGO_EMPRESA", "", empresa);
    const std::string usuario = rtl::UpperCase(rtl::Trim(UsuarioBanco()));
    const char* condicao =
        padrao.AsInteger(0) != 0 ? "E.SEQUENCIAL_ESPECIE_TITULO = :ESPECIE" : "E.CODIGO_ESPECIE = 'DUP'";
    return Le(std::string("SELECT /*PRG# 6774*/ E.SEQUENCIAL_ESPECIE_TITULO, E.DESCRICAO, E.CODIGO_ESPECIE"
                          "  FROM DURNA_FIN.ESPECIE_TITULO E WHERE ") +
                  condicao +
                  " AND EXISTS (SELECT 1 FROM DURNA_FIN.ESPECIE_TITULO_USUARIO U"
                  " WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)",
              padrao.AsInteger(0) != 0 ? Parametros{{"ESPECIE", padrao}, {"USUARIO", usuario}}
                                       : Parametros{{"USUARIO", usuario}});
}

// The cost row of a title raised from the note: the company's cost object and the commitment of one
// delivered order, its share of the note converted at the order's currency of the note's issue date (1 when
// that index has no value).
void InsereCustoTitulo(const Variant& titulo, const Variant& valor, const Variant& empresa,
                       const Variant& nota) {
    auto q = NewQuery(
        {"INSERT /*PRG# 6774*/ INTO DURNA_FIN.CUSTO_TITULO_PAGAR",
         "  (ID_CUSTO_TITULO_PAGAR, sequencial_titulo_pagar, codigo_objeto_custo, codigo_empenho, valor)",
         "SELECT /*+RULE*/ DURNA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :sequencial_titulo_pagar,",
         "       e.codigo_objeto_custo, oc.codigo_empenho,",
         "       ROUND(((oc.valor_total * DECODE(NVL(DURNA_fin.valor_indice(oc.codigo_indice, "
         "n.data_emissao), 0),",
         "                                      0, 1, DURNA_fin.valor_indice(oc.codigo_indice, "
         "n.data_emissao)))",
         "              / n.valor_total) * :valor, 2)",
         "  FROM DURNA_MAT.ORDEM_COMPRA_ENTREGUE oe, DURNA_MAT.ORDEM_COMPRA oc, DURNA_MAT.NOTA_ENTRADA n,",
         "       DURNA_FIS.EMPRESA e", " WHERE oe.sequencial_nota_entrada = :sequencial_nota_entrada",
         "   AND oc.ano_ordem_compra = oe.ano_ordem_compra",
         "   AND oc.numero_ordem_compra = oe.numero_ordem_compra", "   AND oc.codigo_empenho IS NOT NULL",
         "   AND n.sequencial_nota_entrada = oe.sequencial_nota_entrada",
         "   AND e.codigo_empresa = :codigo_empresa", "   AND e.codigo_objeto_custo IS NOT NULL",
         "   AND ROWNUM = 1"});
    q->ParamByName("sequencial_titulo_pagar").SetValue(titulo);
    q->ParamByName("valor").SetValue(valor);
    q->ParamByName("sequencial_nota_entrada").SetValue(nota);
    q->ParamByName("codigo_empresa").SetValue(empresa);
    q->ExecSQL();
}

} // namespace

void TF_NotasEntradaDetalhe::b_add_vencimentoClick(rtl::TObject*) {
    flag = "Adiciona";
    db::TSQLDataSet* nota = Nota();
    if (nota->State() != db::dsEdit && nota->State() != db::dsInsert)
        nota->Edit();
    Grava();
    nota->Edit();
    Reopen(Q_Empenho, {{"CGC_FORNECEDOR", DBEdit1->Text()}});

    vcl::TInterfaceRef<ITituloPagar> lista = CriaTituloPagar();
    lista->Q_Empresa()->Open();
    // Opened on a key no title has (key 1 would load title 1).
    lista->AbreParaNovoTitulo();
    lista->SetTitulo(true);
    db::TQuery* t = lista->Q_TituloPagar();
    t->Insert();
    auto set = [t](const char* c, const Variant& v) { t->FieldByName(c)->SetValue(v); };
    set("SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA"));
    set("CODIGO_EMPRESA", Campo("CODIGO_EMPRESA"));
    set("CODIGO_EMPRESA_LOCAL", EmpresaAtual());
    const Variant fornecedor = Campo("CODIGO_FORNECEDOR");
    if (!fornecedor.IsNull() && fornecedor.AsInteger(0) != 0) {
        set("CODIGO_FORNECEDOR", fornecedor);
    } else {
        auto entidade = Le("select /*PRG# 6774*/ e.id_entidade"
                           "  from DURNA_VEN.ENTIDADE e, DURNA_VEN.RELACIONAMENTO_ENTIDADE r,"
                           " DURNA_VEN.TIPO_ENTIDADE t"
                           " where e.codigo_entidade = :cliente and r.id_entidade = e.id_entidade"
                           "   and r.id_tipo_entidade = t.id_tipo_entidade and t.codigo_tipo_entidade = 3",
                           {{"cliente", Campo("CODIGO_CLIENTE")}});
        if (entidade->IsEmpty()) {
            MessageDlg(TextosNotaTitulosPagar::kClienteNaoFornecedor, mtWarning, {mbOK});
            rtl::Abort();
        }
        set("CODIGO_FORNECEDOR", Campo("CODIGO_CLIENTE"));
    }
    for (const char* c : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO"})
        set(c, Campo("DATA_ENTRADA"));
    set("CODIGO_INDICE", 1);
    set("ORIGEM", "M");
    set("VALOR", Campo("VALOR_TOTAL"));
    set("NUMERO_TITULO_BANCO", ".");
    if (Q_Empenho->Active() && !Q_Empenho->IsEmpty())
        set("CODIGO_EMPENHO", Q_Empenho->FieldByName("CODIGO_EMPENHO")->Value());
    const Variant complemento = BuscaValor("DURNA_MAT.PARAMETRO_MATERIAIS", "COMPLEMENTO_TITULO",
                                           "CODIGO_EMPRESA", "", Campo("CODIGO_EMPRESA"));
    std::string numero =
        Campo("NOTA_ENTRADA").AsString() + (complemento.IsNull() ? "" : complemento.AsString());
    if (!IsBlank(Campo("NUMERO_COMPLEMENTO")))
        numero += " a " + Campo("NUMERO_COMPLEMENTO").AsString();
    set("NUMERO_TITULO", numero);
    auto especie = EspecieDoTitulo(Campo("CODIGO_EMPRESA"));
    if (!especie->IsEmpty()) {
        set("SEQUENCIAL_ESPECIE_TITULO", especie->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
        set("DESCRICAO_ESPECIE_TITULO", especie->FieldByName("DESCRICAO")->Value());
        set("CODIGO_ESPECIE", especie->FieldByName("CODIGO_ESPECIE")->Value());
    }
    set("RAZAO_SOCIAL_FORNECEDOR", BuscaValor("DURNA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                                              t->FieldByName("CODIGO_FORNECEDOR")->Value()));

    ITituloPagarDetalhe& detalhe = lista->F_Titulo_Pagar_Detalhe();
    detalhe.Novo1()->ShortCut = 0;
    detalhe.RG_Origem()->ReadOnly = true;
    if (ValorConfig("insere_titulo_automatico_nf").AsInteger(0) == 1) {
        db::TransactionGuard tx(t->CheckConnection());
        t->Post();
        t->ApplyUpdates();
        // The title and its cost row are stored together.
        if (Campo("VALOR_TOTAL").AsFloat(0) > 0)
            InsereCustoTitulo(t->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                              t->FieldByName("VALOR")->Value(), t->FieldByName("CODIGO_EMPRESA")->Value(),
                              Campo("SEQUENCIAL_NOTA_ENTRADA"));
        tx.Commit();
        t->CommitUpdates();
        t->Edit();
    }
    detalhe.SetAtivaOuDesativa(true);
    detalhe.ShowModal();
    lista.reset();
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->Open();
}

void TF_NotasEntradaDetalhe::b_modifica_vencimentoClick(rtl::TObject*) {
    flag = "Modifica";
    {
        vcl::TInterfaceRef<ITituloPagar> lista = CriaTituloPagar();
        lista->AbreTitulo(Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        if (lista->Q_TituloPagar()->IsEmpty()) {
            MessageDlg(TextosNotaTitulosPagar::kSemDireitoAlterar, mtInformation, {mbOK});
        } else {
            ITituloPagarDetalhe& detalhe = lista->F_Titulo_Pagar_Detalhe();
            detalhe.B_Novo()->Visible = false;
            detalhe.Novo1()->Visible = false;
            detalhe.Novo1()->Enabled = false;
            detalhe.Novo1()->ShortCut = 0;
            detalhe.RG_Origem()->ReadOnly = true;
            lista->B_AlteraClick();
        }
    }
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->Open();
}

void TF_NotasEntradaDetalhe::b_exclui_vencimentoClick(rtl::TObject*) {
    const Variant chave = Q_Titulo_Pagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    const std::string origem = Q_Titulo_Pagar->FieldByName("ORIGEM")->AsString();
    if (origem == "A" || origem == "T") {
        // Advances and contracts come from elsewhere: the title stays, unlinked from the note.
        auto q = NewQuery({"Update /*PRG# 6774*/ DURNA_Fin.Titulo_Pagar set sequencial_nota_entrada = null ",
                           "Where Sequencial_titulo_pagar = :titulo "});
        q->ParamByName("titulo").SetValue(chave);
        q->ExecSQL();
    } else {
        vcl::TInterfaceRef<ITituloPagar> lista = CriaTituloPagar();
        lista->AbreTitulo(chave);
        // The list's row carries the title's delete statement and checks; the note's own list has none.
        if (lista->Q_TituloPagar()->IsEmpty())
            MessageDlg(TextosNotaTitulosPagar::kSemDireitoExcluir, mtInformation, {mbOK});
        else
            lista->F_Titulo_Pagar_Detalhe().ExcluiRegistro(lista->Q_TituloPagar());
    }
    Q_Titulo_Pagar->Close();
    Q_Titulo_Pagar->Open();
}

void TF_NotasEntradaDetalhe::Verifica_Vencimento() {
    const double total = Campo("VALOR_TOTAL").AsFloat(0);
    if (total == 0)
        return;
    const Variant obrigatorio =
        BuscaValor("DURNA_MAT.CATEGORIA_NOTA_ENTRADA", "OBRIGATORIO_TITULO_PAGAR",
                   "SEQUENCIAL_CATEGORIA_ENTRADA", "", Campo("SEQUENCIAL_CATEGORIA_ENTRADA"));
    if (obrigatorio.AsInteger(0) != 1)
        return;
    auto soma = Le("SELECT /*PRG# 6774*/ SUM(VALOR) TOTAL FROM DURNA_FIN.TITULO_PAGAR "
                   " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota",
                   {{"sequencial_nota", Campo("SEQUENCIAL_NOTA_ENTRADA")}});
    const char* formato = "##,###,###,##0.00";
    const std::string titulos = rtl::FormatFloat(formato, soma->Fields()[0]->Value().AsFloat(0));
    const std::string nota = rtl::FormatFloat(formato, total);
    // Texts as shown: amounts equal to the cent pass.
    if (titulos == nota)
        return;
    MessageDlg(std::string(TextosNotaTitulosPagar::kTotalVencimentos) + titulos +
                   TextosNotaTitulosPagar::kNaoConfere + "\n" + TextosNotaTitulosPagar::kValorNota + nota +
                   TextosNotaTitulosPagar::kFim,
               mtError, {mbOK});
    if (Nota()->State() != db::dsEdit && Nota()->State() != db::dsInsert)
        Nota()->Edit();
    rtl::Abort();
}

// A title's company the user may not access refuses the post: nulling it would store a title of no company.
void TF_NotasEntradaDetalhe::Q_Titulo_PagarBeforePost(db::TDataSet* DataSet) {
    db::TField* empresa = DataSet->FieldByName("CODIGO_EMPRESA");
    auto permitida =
        Le("SELECT /*PRG# 6774*/ CODIGO_EMPRESA FROM DURNA_FIS.EMPRESA"
           " WHERE CODIGO_EMPRESA = :codigo_empresa AND DURNA.permissao_empresa(codigo_empresa) = 1",
           {{"codigo_empresa", empresa->Value()}});
    if (!permitida->IsEmpty()) {
        empresa->SetValue(permitida->Fields()[0]->Value());
        return;
    }
    MessageDlg(TextosNotaTitulosPagar::kEmpresaNaoPermitida, mtError, {mbOK});
    rtl::Abort();
}
