#include "notes/NotaValoresDevolucao.h"

#include "frame/U_DURNA.h"
#include "notes/NotaEntradaContrato.h"

using rtl::Variant;

TValoresDevolucao AtualizaValorNota(INotaEntrada& Nota) {
    db::TSQLDataSet* nota = Nota.Cabecalho();
    db::TQuery* itens = Nota.ItensDaNota(TTipoItemNota::Devolucao);
    const Variant item = itens->Active() && !itens->IsEmpty()
                             ? itens->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value()
                             : nota->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value();
    auto q = NewQuery({" SELECT /*PRG #6774*/ nvl(SUM(t.valor_seguro),0) valor_seguro, ",
                       "                      nvl(SUM(t.valor_frete),0) valor_frete ",
                       "   FROM DURNA_VEN.devolucao_cliente_item t ",
                       "   JOIN DURNA_VEN.devolucao_cliente_nota dn ",
                       "     ON dn.id_devolucao_cliente_nota = t.id_devolucao_cliente_nota ",
                       "  WHERE 1 = 1 ", "    AND dn.id_devolucao_cliente = :id_devolucao_cliente    "});
    q->ParamByName("id_devolucao_cliente").SetValue(item);
    q->Open();
    const TValoresDevolucao v{item, q->FieldByName("valor_frete")->AsFloat(),
                              q->FieldByName("valor_seguro")->AsFloat()};
    if (nota->State() != db::dsEdit && nota->State() != db::dsInsert)
        nota->Edit();
    nota->FieldByName("FRETE")->SetValue(v.frete);
    return v;
}

void CalculaValoresDevolucao(INotaEntrada& Nota) {
    db::TSQLDataSet* nota = Nota.Cabecalho();
    if (nota->FieldByName("DESC_ORIGEM")->AsString() != "DEVOLUCAO")
        return;
    const Variant sequencial = nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    const Variant devolucao = nota->FieldByName("ID_DEVOLUCAO_CLIENTE")->Value();
    const Variant selecionada = Nota.EmpresaSelecionada();
    const Variant empresa = selecionada.IsNull() ? nota->FieldByName("CODIGO_EMPRESA")->Value() : selecionada;
    const TValoresDevolucao v = AtualizaValorNota(Nota);
    // The header (with its freight), the return, the note's value and its taxes are one change; the packages
    // leave the commit to it.
    Nota.GravaCom([&] {
        auto u = NewQuery({"UPDATE /*PRG# 6774*/ DURNA_VEN.DEVOLUCAO_CLIENTE ",
                           "   SET VALOR_FRETE = :VALOR_FRETE    ", "      ,VALOR_SEGURO = :VALOR_SEGURO ",
                           "Where ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "});
        u->ParamByName("VALOR_FRETE").SetValue(v.frete);
        u->ParamByName("VALOR_SEGURO").SetValue(v.seguro);
        u->ParamByName("ID_DEVOLUCAO_CLIENTE").SetValue(v.devolucao);
        u->ExecSQL();
        auto a = NewQuery({"begin",
                           "  DURNA_ven.pkg_devolucao_cliente.atualizar_nota(:id_devolucao_cliente, "
                           ":sequencial_nota_entrada);",
                           "end;"});
        a->ParamByName("id_devolucao_cliente").SetValue(devolucao);
        a->ParamByName("sequencial_nota_entrada").SetValue(sequencial);
        a->ExecSQL();
        auto t = NewQuery(
            {"begin",
             "  DURNA_mat.pkg_tributacao_entrada.gera_tributacao_resumida(:sequencial_nota_entrada);",
             "end;"});
        t->ParamByName("sequencial_nota_entrada").SetValue(sequencial);
        t->ExecSQL();
    });
    // The header again as the packages left it.
    nota->Close();
    if (db::TParam* p = nota->Params().FindParam("CODIGO_EMPRESA"))
        p->SetValue(empresa);
    if (db::TParam* p = nota->Params().FindParam("CHAVE"))
        p->SetValue(Variant(0));
    nota->Open();
    nota->Locate("SEQUENCIAL_NOTA_ENTRADA", sequencial, {});
    nota->Edit();
    Nota.ReabreTributos();
}
