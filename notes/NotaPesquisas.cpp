#include "notes/NotaPesquisas.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "platform/vcl/Forms.h"

rtl::Variant PesquisaGlobal(const std::string& sql, int resultado, bool wordSearch,
                            TValoresPesquisa valores) {
    if (!F_PesquisaGlobal)
        vcl::Application->CreateForm(F_PesquisaGlobal);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().SetText(sql);
    for (const auto& [nome, valor] : valores)
        if (db::TParam* p = F_PesquisaGlobal->Query->Params().FindParam(nome))
            p->SetValue(valor);
    F_PesquisaGlobal->ResultField = resultado;
    F_PesquisaGlobal->WordSearch = wordSearch;
    return F_PesquisaGlobal->Open();
}

namespace {

TValoresNomeados Nomeados(TValoresPesquisa valores) {
    TValoresNomeados nomeados;
    for (const auto& [nome, valor] : valores)
        nomeados.emplace_back(nome, valor);
    return nomeados;
}

} // namespace

rtl::Variant PesquisaGlobal5(const std::string& sql, int resultado, int campo, int operador,
                             TValoresPesquisa valores) {
    if (!F_PesquisaGlobal5)
        vcl::Application->CreateForm(F_PesquisaGlobal5);
    return F_PesquisaGlobal5->Open(sql, resultado, campo, operador, pgWordSearch, "", Nomeados(valores));
}

rtl::Variant PesquisaGlobal2(const std::string& sql, int resultado, int campo, int operador,
                             TValoresPesquisa valores) {
    if (!F_PesquisaGlobal2)
        vcl::Application->CreateForm(F_PesquisaGlobal2);
    return F_PesquisaGlobal2->Open(sql, resultado, campo, operador, pgWordSearch, Nomeados(valores));
}

void GravaEscolha(vcl::TWinControl* edit, db::TField* campo, const rtl::Variant& escolha) {
    if (escolha.IsNull())
        return;
    campo->SetValue(escolha);
    if (edit->OnExit)
        edit->OnExit(edit);
}

bool TeclaPesquisa(vcl::WORD Key, vcl::TControl* botao) {
    if (Key != vcl::VK_F3 || !botao->Enabled())
        return false;
    botao->Click();
    return true;
}
