#include "payables/instructions/BankPageRules.h"

#include <algorithm>
#include <map>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/StdCtrls.h"

// The rows name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using Lista = std::vector<std::string>;

const Lista& TiposComuns() {
    static const Lista l = {"exercicio", "parcela", "receita", "outras", "ie", "divida", "servico", "fgts"};
    return l;
}
const Lista& TiposItauBradesco() {
    static const Lista l = {"exercicio", "parcela", "receita",   "outras", "ie",        "divida",
                            "servico",   "fgts",    "honorario", "codigo", "referencia"};
    return l;
}
const Lista& Boleto() {
    static const Lista l = {"CarregaCamposBoleto"};
    return l;
}

// The service-type rows of Itaú and Bradesco CNAB 240: the items of the credit group and of the slip group.
std::vector<ItemsRule> Servicos(const std::string& sufixo, std::vector<int> credito,
                                std::vector<int> duplicata) {
    return {{"rgTipoServico" + sufixo, std::move(credito), 8},
            {"rgTipoServicoDup" + sufixo, std::move(duplicata), 2}};
}

// ---- Banco do Brasil (1)

BankTable BancoDoBrasil() {
    BankTable t;
    t.Banco = 1;
    t.Pagina = "TabBrasil";
    t.SubControle = "pgFormaLancBB";
    t.SubPaginas = {"TabCreditoCCBB", "TabDupBancariaBB", "TabTributoBB"};
    t.Sufixo = "BB";
    t.SubPaginaTributo = "TabTributoBB";
    t.TiposTributo = TiposComuns();
    t.Tributos = {
        {.Modalidades = {"16"}, .Legenda = "Exercício (DDMMAAAA)", .Tipos = {"outras"}},
        {.Modalidades = {"17"}, .Legenda = "Exercício (MMAAAA)", .Tipos = {"outras"}},
        {.Modalidades = {"18"}, .Legenda = "Exercício (MMAAAA)", .Tipos = {"receita", "outras"}},
        {.Modalidades = {"21"}, .Legenda = "Exercício (MMAAAA) / N° Parcela", .Tipos = {"ie"}},
        {.Modalidades = {"22", "23", "24"},
         .Legenda = "Exercício (MMAAAA)",
         .Tipos = {"parcela", "outras", "ie", "divida"}},
    };
    t.Linhas = {
        {.Modalidades = {"01", "02", "03", "04", "05", "10"},
         .SubPagina = "TabCreditoCCBB",
         .Mostra = {"F", "D"}},
        {.Modalidades = {"11"},
         .Fgts = true,
         .SubPagina = "TabDupBancariaBB",
         .Mostra = {"F", "ckPagFGTSBB", "TabTributoBB", "pnlFGTSBB"},
         .Esconde = {"D", "TRIBUTOS"},
         .Acoes = Boleto()},
        {.Modalidades = {"11"},
         .Fgts = false,
         .SubPagina = "TabDupBancariaBB",
         .Mostra = {"F", "ckPagFGTSBB"},
         .Esconde = {"D", "TRIBUTOS"},
         .Grava = {{"FINALIDADE_DOC", "98"}},
         .Acoes = Boleto()},
        {.Modalidades = {"16", "17", "18", "21", "22", "23", "24"},
         .SubPagina = "TabTributoBB",
         .Esconde = {"F", "D"}},
        {.Modalidades = {"30", "31"},
         .SubPagina = "TabDupBancariaBB",
         .Mostra = {"F", "D"},
         .Acoes = Boleto()},
    };
    t.TodosCodigos = {
        {.Controles = {"dbeCodBancoForn"}, .Lista = {"10"}},
        {.Controles = {"dbAgFornBB", "dbDigAgFornBB", "dbCcFornBB", "dbDigCcFornBB"}, .Lista = {"02", "10"}},
        {.Controles = {"rgTipoServicoBB[0]"}, .Lista = {"05"}},
        {.Controles = {"rgTipoServicoDupBB"}, .Lista = {"30", "31"}},
        {.Controles = {"pnlTipoServPagBB"}, .Prop = AllCodesRule::Visible, .Lista = {"04"}},
        {.Controles = {"ckPagFGTSBB"}, .Prop = AllCodesRule::Visible, .Lista = {"11"}, .Somente = true},
    };
    return t;
}

// ---- Banco Real (356) and Santander (33) share their tax rows.

std::vector<TaxRow> TributosRealSantander(const std::string& sufixo, bool com19) {
    const Lista referencia = {"lblReferenciaTributo" + sufixo, "dbeReferenciaTributo" + sufixo};
    std::vector<TaxRow> r = {
        {.Modalidades = {"16"},
         .Legenda = "Exercício (\"DDMMAAAA\")",
         .Tipos = {"outras", "servico"},
         .Habilita = referencia},
        {.Modalidades = {"17"},
         .Legenda = "Exercício (\"MMAAAA\")",
         .Tipos = {"outras", "servico"},
         .Desabilita = referencia},
        {.Modalidades = {"18"},
         .Legenda = "Exercício (\"DDMMAAAA\")",
         .Tipos = {"receita", "outras", "servico"}},
        {.Modalidades = {"22", "23", "24"},
         .Legenda = "Exercício (\"MMAAAA\")",
         .Tipos = {"parcela", "ie", "divida", "servico"}},
    };
    if (com19)
        r.insert(r.begin() + 3, TaxRow{.Modalidades = {"19"}, .Tipos = {"servico"}});
    return r;
}

BankTable BancoReal() {
    BankTable t;
    t.Banco = 356;
    t.Pagina = "TabReal";
    t.SubControle = "pgFormaLancReal";
    t.SubPaginas = {"TabCreditoCCReal", "TabDupBancariaReal", "TabTributoReal", "TabIpvaReal"};
    t.Sufixo = "Real";
    t.SubPaginaTributo = "TabTributoReal";
    t.TiposTributo = TiposComuns();
    t.Tributos = TributosRealSantander("", true);
    t.Linhas = {
        {.Modalidades = {"01", "02", "03", "10"},
         .SubPagina = "TabCreditoCCReal",
         .Mostra = {"F", "D"},
         .Esconde = {"pnlDataExercicio", "pnlFGTSReal"}},
        {.Modalidades = {"20", "41", "43"}, .SubPagina = "TabCreditoCCReal", .Mostra = {"F", "D"}},
        {.Modalidades = {"11"},
         .Fgts = true,
         .SubPagina = "TabDupBancariaReal",
         .Mostra = {"F", "ckPagFGTSReal", "TabTributoReal", "pnlFGTSReal"},
         .Esconde = {"D", "TRIBUTOS"},
         .Acoes = Boleto()},
        {.Modalidades = {"11"},
         .Fgts = false,
         .SubPagina = "TabDupBancariaReal",
         .Mostra = {"F", "ckPagFGTSReal"},
         .Esconde = {"D", "TRIBUTOS"},
         .Grava = {{"FINALIDADE_DOC", "98"}},
         .Acoes = Boleto()},
        {.Modalidades = {"16", "17", "18", "19", "22", "23", "24"},
         .SubPagina = "TabTributoReal",
         .Esconde = {"F", "D"}},
        {.Modalidades = {"25", "26"}, .SubPagina = "TabIpvaReal", .Esconde = {"F", "D"}},
        {.Modalidades = {"27"}, .SubPagina = "TabIpvaReal", .Esconde = {"F", "D", "pnlParcelaIpvaReal"}},
        {.Modalidades = {"30", "31"},
         .SubPagina = "TabDupBancariaReal",
         .Mostra = {"F", "D"},
         .Acoes = Boleto()},
    };
    t.TodosCodigos = {
        {.Controles = {"dbeCodBancoFornReal", "psqBancoReal1"}, .Lista = {"01"}},
        {.Controles = {"dbCcFornReal", "dbDigCcFornReal"}, .Lista = {"02", "10"}},
        {.Controles = {"rgTipoServicoDupReal"}, .Lista = {"30", "31"}},
        {.Controles = {"pnlParcelaIpvaReal"}, .Prop = AllCodesRule::Visible, .Lista = {"27"}},
        {.Controles = {"ckPagFGTSReal"}, .Prop = AllCodesRule::Visible, .Lista = {"11"}, .Somente = true},
    };
    return t;
}

BankTable Santander() {
    BankTable t;
    t.Banco = 33;
    t.Pagina = "TabSantander";
    t.SubControle = "pgFormaLancSantander";
    t.SubPaginas = {"TabCreditoCCSantander", "TabDupBancariaSantander", "TabTributoSantander",
                    "TabIpvaSantander", "TabContasTributosComCodigoBarrasSantander"};
    t.Sufixo = "Santander";
    t.SubPaginaTributo = "TabTributoSantander";
    t.TiposTributo = TiposComuns();
    t.Tributos = TributosRealSantander("Santander", false);
    t.AtivaPagina = true;
    const std::string semCodigo = "Tributos e Impostos SEM código de barras - {T}";
    const Lista conta = {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander"};
    t.Linhas = {
        {.Modalidades = {"01", "05", "10"},
         .SubPagina = "TabCreditoCCSantander",
         .Mostra = {"F", "D", "pnlTipoServicoSantander", "pnlObservacao"},
         .Esconde = {"pnlTipoContaSantander", "pnlCamaraCompensacaoSantander", "pnlFGTSSantander"},
         .Legenda = "{T}"},
        {.Modalidades = {"20"},
         .SubPagina = "TabCreditoCCSantander",
         .Mostra = {"F", "D", "pnlTipoServicoSantander", "pnlObservacao"},
         .Esconde = conta,
         .Legenda = "{T}"},
        {.Modalidades = {"03"},
         .SubPagina = "TabCreditoCCSantander",
         .Mostra = {"F", "D", "pnlTipoContaSantander", "pnlCamaraCompensacaoSantander",
                    "pnlTipoServicoSantander", "pnlObservacao"},
         .Esconde = {"pnlFGTSSantander"},
         .Legenda = "{T}"},
        {.Modalidades = {"35"},
         .SubPagina = "TabCreditoCCSantander",
         .Mostra = {"F", "D", "pnlTipoServicoSantander"},
         .Esconde = conta,
         .Legenda = "{T}"},
        {.Modalidades = {"11"},
         .SubPagina = "TabContasTributosComCodigoBarrasSantander",
         .Mostra = {"F", "D"},
         .Legenda = "{T}",
         .Grava = {{"FINALIDADE_DOC", "98"}},
         .Acoes = {"ModoCodigoBarras", "CarregaCamposBoleto"}},
        {.Modalidades = {"16", "17", "18", "22", "23", "24"},
         .SubPagina = "TabTributoSantander",
         .Esconde = {"F", "D"},
         .Legenda = semCodigo},
        {.Modalidades = {"25", "26", "27"},
         .SubPagina = "TabIpvaSantander",
         .Esconde = {"F", "D"},
         .Legenda = semCodigo},
        {.Modalidades = {"30", "31"},
         .SubPagina = "TabDupBancariaSantander",
         .Mostra = {"F", "D"},
         .Legenda = "{T}",
         .Acoes = Boleto()},
    };
    t.TodosCodigos = {
        {.Controles = {"dbeCodBancoFornSantander", "psqBancoSantander1"},
         .Lista = {"01"},
         .SemFavorecido = true},
        {.Controles = {"pnlObservacao"},
         .Prop = AllCodesRule::Visible,
         .Lista = {"01", "03", "05", "10", "20"},
         .Somente = true},
    };
    return t;
}

// ---- Itaú (341) and Bradesco CNAB 240 (237) share their tax rows and service groups.

std::vector<TaxRow> TributosItauBradesco() {
    return {
        {.Modalidades = {"16"},
         .Legenda = "Exercício (DDMMAAAA)",
         .Tipos = {"outras", "codigo", "servico", "referencia"},
         .Favorecido = true},
        {.Modalidades = {"17"},
         .Legenda = "Exercício (MMAAAA)",
         .Tipos = {"outras", "servico"},
         .Favorecido = true},
        {.Modalidades = {"18"},
         .Legenda = "Exercício (DDMMAAAA)",
         .Tipos = {"receita", "outras", "servico"},
         .Favorecido = true},
        {.Modalidades = {"22"},
         .Legenda = "Exercício (MMAAAA)",
         .Tipos = {"parcela", "ie", "divida", "honorario", "servico"},
         .Favorecido = true},
    };
}

Lista ContaFornecedor(const std::string& s) {
    return {"dbAgForn" + s,  "dbDigAgForn" + s,  "dbCcForn" + s,     "dbDigCcForn" + s,
            "lblAgForn" + s, "lblDigAgForn" + s, "lblContaForn" + s, "lblDigContaForn" + s};
}

BankTable Itau() {
    BankTable t;
    t.Banco = 341;
    t.Pagina = "TabItau";
    t.SubControle = "pgFormaLancItau";
    t.SubPaginas = {"TabCreditoCCItau", "TabDupBancariaItau", "TabTributoItau", "TabIpvaItau", "tbPIX"};
    t.Sufixo = "Itau";
    t.SubPaginaTributo = "TabTributoItau";
    t.TiposTributo = TiposItauBradesco();
    t.Tributos = TributosItauBradesco();
    const std::string cc = "TabCreditoCCItau", dup = "TabDupBancariaItau";
    const Lista pix = {"TabDupBancariaItau", "TabTributoItau", "TabIpvaItau"};
    t.Linhas = {
        {.Modalidades = {"01", "02", "03", "10", "41"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Itau", {0, 1, 2, 4, 5, 6, 7, 8}, {})},
        {.Modalidades = {"05"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Itau", {0, 2, 5, 8}, {})},
        {.Modalidades = {"06", "07", "43"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Itau", {2, 8}, {})},
        {.Modalidades = {"60"}, .SubPagina = cc, .Mostra = {"F", "D"}, .Itens = Servicos("Itau", {4}, {})},
        {.Modalidades = {"13"},
         .SubPagina = dup,
         .Mostra = {"F", "D"},
         .Esconde = {"pnlPagadorItau"},
         .Itens = Servicos("Itau", {2, 8}, {0, 1}),
         .Acoes = Boleto()},
        {.Modalidades = {"19", "28"},
         .SubPagina = dup,
         .Mostra = {"F", "D"},
         .Esconde = {"pnlPagadorItau"},
         .Itens = Servicos("Itau", {3}, {2}),
         .Acoes = Boleto()},
        {.Modalidades = {"30", "31"},
         .SubPagina = dup,
         .Mostra = {"F", "D", "pnlPagadorItau"},
         .Itens = Servicos("Itau", {2, 8}, {0, 1}),
         .Acoes = Boleto()},
        {.Modalidades = {"16", "17", "18", "22"},
         .SubPagina = "TabTributoItau",
         .Esconde = {"D"},
         .Itens = Servicos("Itau", {3}, {})},
        {.Modalidades = {"25", "27"},
         .SubPagina = "TabIpvaItau",
         .Mostra = {"F"},
         .Esconde = {"D"},
         .Itens = Servicos("Itau", {3}, {})},
        {.Modalidades = {"21", "29"}, .Itens = Servicos("Itau", {3}, {})},
        {.Modalidades = {"45"},
         .SubPagina = "tbPIX",
         .Ativa = false,
         .MantemOutras = true,
         .Esconde = pix,
         .Habilita = {"cxTipoChave", "memoChave"},
         .Desabilita = {"memoQRCode"},
         .Itens = Servicos("Itau", {}, {}),
         .Escolhe = {{"cxDBRG_itau_pix", 2}}},
        {.Modalidades = {"47"},
         .SubPagina = "tbPIX",
         .Ativa = false,
         .MantemOutras = true,
         .Esconde = pix,
         .Habilita = {"memoQRCode"},
         .Desabilita = {"cxTipoChave", "memoChave"},
         .Itens = Servicos("Itau", {}, {}),
         .Escolhe = {{"cxDBRG_itau_pix", 2}}},
        {.Itens = Servicos("Itau", {}, {})},
    };
    t.TodosCodigos = {{.Controles = ContaFornecedor("Itau"), .Lista = {"02", "10"}}};
    return t;
}

BankTable BradescoCnab240() {
    BankTable t;
    t.Banco = 237;
    t.Cnab240 = true;
    t.Pagina = "TabBradescoCNAB240";
    t.SubControle = "pgFormaLancBradesco";
    t.SubPaginas = {"TabCreditoCCBradesco", "TabDupBancariaBradesco",           "TabTributoBradesco",
                    "TabIpvaBradeco",       "TabContasTributosComCodigoBarras", "TabPix"};
    t.Sufixo = "Bradesco";
    t.SubPaginaTributo = "TabTributoBradesco";
    t.TiposTributo = TiposItauBradesco();
    t.Tributos = TributosItauBradesco();
    const std::string cc = "TabCreditoCCBradesco", dup = "TabDupBancariaBradesco";
    const auto pix = [](bool chave) {
        return ModalityRow{
            .Modalidades = {chave ? "45" : "47"},
            .SubPagina = "TabPix",
            .Habilita = chave ? Lista{"cxDBRG_tipo_chave_pix", "DBM_chave_pix"} : Lista{"DBM_pix_qrcode"},
            .Desabilita = chave ? Lista{"DBM_pix_qrcode"} : Lista{"cxDBRG_tipo_chave_pix", "DBM_chave_pix"},
            .Itens = Servicos("Bradesco", {}, {}),
            .Escolhe = {{"cxDBRG_tipo_do_pagamento", 0}}};
    };
    t.Linhas = {
        {.Modalidades = {"01", "02", "03", "10", "41"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {0, 1, 2, 4, 5, 6, 7, 8}, {})},
        {.Modalidades = {"04"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {4}, {})},
        {.Modalidades = {"05"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {0, 2, 5, 8}, {})},
        {.Modalidades = {"43"},
         .SubPagina = cc,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {2, 8}, {})},
        {.Modalidades = {"06"}, .Itens = Servicos("Bradesco", {8}, {})},
        {.Modalidades = {"11"},
         .SubPagina = "TabContasTributosComCodigoBarras",
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {}, {}),
         .Acoes = {"ModoCodigoBarras", "CarregaCamposBoleto"}},
        {.Modalidades = {"13"}, .Itens = Servicos("Bradesco", {}, {1})},
        {.Modalidades = {"19"},
         .SubPagina = dup,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {3}, {2}),
         .Acoes = Boleto()},
        {.Modalidades = {"28"}, .Itens = Servicos("Bradesco", {}, {2})},
        {.Modalidades = {"30", "31"},
         .SubPagina = dup,
         .Mostra = {"F", "D"},
         .Itens = Servicos("Bradesco", {2, 8}, {0, 1}),
         .Acoes = Boleto()},
        {.Modalidades = {"16", "17", "18", "22"},
         .SubPagina = "TabTributoBradesco",
         .Esconde = {"D"},
         .Itens = Servicos("Bradesco", {3}, {})},
        {.Modalidades = {"25", "27"},
         .SubPagina = "TabIpvaBradeco",
         .Mostra = {"F"},
         .Esconde = {"D"},
         .Itens = Servicos("Bradesco", {3}, {})},
        {.Modalidades = {"21"}, .Itens = Servicos("Bradesco", {3}, {})},
        pix(true),
        pix(false),
        {.Itens = Servicos("Bradesco", {}, {})},
    };
    t.TodosCodigos = {{.Controles = ContaFornecedor("Bradesco"), .Lista = {"02", "10"}}};
    return t;
}

// ---- Unibanco (409) and CitiBank (745)

BankTable Unibanco() {
    BankTable t;
    t.Banco = 409;
    t.Pagina = "TabUnibanco";
    t.SubControle = "pgFormaLancUnb";
    t.SubPaginas = {"TabCreditoCCUnb", "TabDupBancariaUnb", "TabTributoUnb"};
    t.Sufixo = "Unb";
    t.SubPaginaTributo = "TabTributoUnb";
    t.TiposTributo = TiposComuns();
    t.TiposTributo.insert(t.TiposTributo.end(), {"pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"});
    const Lista referencia = {"lblReferenciaTributoUnb", "dbeReferenciaTributoUnb"};
    t.Tributos = {
        {.Modalidades = {"05"},
         .Legenda = "Exercício (AAAAMMDD)",
         .Tipos = {"receita", "outras", "servico"},
         .Favorecido = true,
         .Desabilita = referencia},
        {.Modalidades = {"06"},
         .Legenda = "Exercício (AAAAMMDD)",
         .Tipos = {"outras", "servico"},
         .Favorecido = true,
         .Habilita = referencia},
        {.Modalidades = {"07"},
         .Legenda = "Exercício (AAAAMM)",
         .Tipos = {"outras", "servico"},
         .Extras = {"pnlTipoDocumentoTribUnb", "psqCodPagGPSUnb"},
         .Favorecido = true,
         .Habilita = referencia},
    };
    const auto servico = [](std::vector<int> itens) {
        return std::vector<ItemsRule>{{"rgTipoServicoUnb", itens, 5}};
    };
    t.Linhas = {
        {.Modalidades = {"01", "02"},
         .SubPagina = "TabCreditoCCUnb",
         .Mostra = {"F", "D"},
         .Itens = servico({0, 1, 2, 3})},
        {.Modalidades = {"03"}, .SubPagina = "TabCreditoCCUnb", .Mostra = {"F", "D"}, .Itens = servico({})},
        {.Modalidades = {"04"},
         .SubPagina = "TabCreditoCCUnb",
         .Mostra = {"F", "D"},
         .Itens = servico({4, 5})},
        {.Modalidades = {"05", "06", "07"},
         .SubPagina = "TabTributoUnb",
         .Esconde = {"D"},
         .Itens = servico({})},
        {.Modalidades = {"30", "31"},
         .SubPagina = "TabDupBancariaUnb",
         .Mostra = {"F", "D"},
         .Itens = servico({}),
         .Acoes = Boleto()},
        {.Itens = servico({})},
    };
    t.TodosCodigos = {
        {.Controles = {"pnlReceitaTributoUnb"},
         .Prop = AllCodesRule::Visible,
         .Lista = {"05"},
         .Somente = true,
         .SoDesliga = true},
        {.Controles = {"psqCodPagGPSUnb"},
         .Prop = AllCodesRule::Visible,
         .Lista = {"07"},
         .Somente = true,
         .SoDesliga = true},
    };
    return t;
}

BankTable Citibank() {
    BankTable t;
    t.Banco = 745;
    t.Pagina = "TabCitibank";
    t.SubControle = "pgFormaLancCtb";
    t.SubPaginas = {"TabCreditoCCCtb", "TabDupBancariaCtb"};
    t.Sufixo = "Ctb";
    t.Linhas = {
        {.Modalidades = {"071", "072", "083"},
         .SubPagina = "TabCreditoCCCtb",
         .Mostra = {"F", "D"},
         .Esconde = {"pnlFilialCCCtb"}},
        {.Modalidades = {"073"}, .SubPagina = "TabCreditoCCCtb", .Mostra = {"F", "D", "pnlFilialCCCtb"}},
        {.Modalidades = {"081"},
         .SubPagina = "TabDupBancariaCtb",
         .Mostra = {"F", "D"},
         .Esconde = {"pnlFilialCCCtb"},
         .Acoes = Boleto()},
        {.Esconde = {"pnlFilialCCCtb"}},
    };
    t.AcoesSeVisivel = {{"TabCreditoCCCtb", "dbeFilialCitiBankExit"}};
    return t;
}

// ---- Bradesco PagFor (237, other layouts): the sub-pages by index of PageControl2.

const Lista& PagFor() {
    static const Lista l = {"TabSheet_cc", "TabSheet_doc", "TabSheet_terceiro", "TabSheet_ChequeOp",
                            "TabDDA"};
    return l;
}

BankTable BradescoPagFor() {
    BankTable t;
    t.Banco = 237;
    t.Pagina = "TabBradesco";
    t.SubControle = "PageControl2";
    t.SubPaginas = PagFor();
    t.Linhas = {
        {.Modalidades = {"01"},
         .SubPagina = "TabSheet_cc",
         .Legenda = "Crédito em Conta Corrente",
         .Grava = {{"TIPO_DOCUMENTO", "05", true}}},
        {.Modalidades = {"02"}, .SubPagina = "TabSheet_ChequeOp"},
        {.Modalidades = {"03"},
         .SubPagina = "TabSheet_doc",
         .Legenda = "DOC - Documento de Ordem de Crédito"},
        {.Modalidades = {"05"}, .SubPagina = "TabSheet_cc", .Legenda = "Crédito em Conta Corrente Real Time"},
        {.Modalidades = {"07"},
         .SubPagina = "TabSheet_doc",
         .Legenda = "TED CIP",
         .Grava = {{"CAMPO_LIVRE", "C", true}}},
        {.Modalidades = {"08"}, .SubPagina = "TabSheet_doc", .Legenda = "TED STR"},
        {.Modalidades = {"30"},
         .SubPagina = "TabDDA",
         .Esconde = {"Panel14"},
         .Legenda = "Rastreamento de Titulos (DDA)"},
        {.Modalidades = {"31"},
         .SubPagina = "TabSheet_terceiro",
         .Ativa = false,
         .MantemOutras = true,
         .Esconde = {"TabSheet_cc", "TabSheet_doc", "TabSheet_ChequeOp"}},
    };
    return t;
}

BankTable AberturaPagForTabela() {
    BankTable t;
    t.Banco = 237;
    t.Pagina = "TabBradesco";
    t.SubControle = "PageControl2";
    // TabDDA is left alone.
    t.SubPaginas = {PagFor().begin(), PagFor().begin() + 4};
    const Lista doc = {"AdrockRadioGroup2", "AdrockRadioGroup3", "AdrockRadioGroup4"};
    const auto docTed = [&doc](const char* modalidade, const char* legenda, bool somenteLeitura, bool hora) {
        ModalityRow r{.Modalidades = {modalidade}, .SubPagina = "TabSheet_doc"};
        (hora ? r.Mostra : r.Esconde) = {"Label2", "AdrockDBDateTimeEdit4"};
        r.Mostra.push_back("PageControl2");
        r.Habilita = doc;
        (somenteLeitura ? r.SomenteLeitura : r.Editavel) = {"DBEdit1"};
        r.Legenda = legenda;
        r.Acoes = {"AdrockRadioGroup2Click"};
        return r;
    };
    t.Linhas = {
        {.Modalidades = {"01"},
         .SubPagina = "TabSheet_cc",
         .Mostra = {"PageControl2", "Label45", "AdrockRadioGroup5"},
         .Esconde = {"Label3", "AdrockDBDateTimeEdit1"},
         .Editavel = {"DBEdit1"},
         .Legenda = "Crédito em Conta Corrente",
         .Grava = {{"TIPO_DOCUMENTO", "05", true}},
         .Acoes = {"LimpaInstrucao"}},
        {.Modalidades = {"02"},
         .SubPagina = "TabSheet_ChequeOp",
         .Mostra = {"PageControl2"},
         .SomenteLeitura = {"DBEdit1"}},
        docTed("03", "DOC - Documento de Ordem de Crédito", false, false),
        {.Modalidades = {"05"},
         .SubPagina = "TabSheet_cc",
         .Mostra = {"PageControl2", "Label3", "AdrockDBDateTimeEdit1"},
         .Esconde = {"Label45", "AdrockRadioGroup5"},
         .Editavel = {"DBEdit1"},
         .Legenda = "Crédito em Conta Corrente Real Time"},
        docTed("07", "TED CIP", true, true),
        docTed("08", "TED STR", false, true),
        {.Modalidades = {"31"},
         .SubPagina = "TabSheet_terceiro",
         .Mostra = {"PageControl2"},
         .SomenteLeitura = {"DBEdit1"},
         .Acoes = {"edBancoExit"}},
    };
    return t;
}

BankTable AberturaHSBCTabela() {
    BankTable t;
    t.Banco = 399;
    t.Pagina = "TabHSBC";
    t.SubControle = "PageControl3";
    t.SubPaginas = {"TabSheet1", "TabSheet2"};
    t.CorPorLeitura = true;
    const Lista agencia = {"DBEdit7", "DBEdit9"}, conta = {"DBEdit8", "DBEdit10"};
    const Lista codigo = {"Label17", "DBEdit11", "DBText4", "SpeedButton9"};
    const auto credito = [&](const char* modalidade, const char* legenda, bool agenciaEditavel,
                             bool contaEditavel, bool finalidadeEditavel, bool valor, bool codigoVisivel) {
        ModalityRow r{.Modalidades = {modalidade}, .SubPagina = "TabSheet1", .Legenda = legenda};
        const auto poe = [&r](const Lista& l, bool editavel) {
            auto& alvo = editavel ? r.Editavel : r.SomenteLeitura;
            alvo.insert(alvo.end(), l.begin(), l.end());
        };
        poe(agencia, agenciaEditavel);
        poe(conta, contaEditavel);
        poe({"AdrockDBRadioGroup12"}, finalidadeEditavel);
        if (valor)
            r.Editavel.push_back("DBEdit3");
        r.Mostra = {"PageControl3"};
        (codigoVisivel ? r.Mostra : r.Esconde)
            .insert((codigoVisivel ? r.Mostra : r.Esconde).end(), codigo.begin(), codigo.end());
        return r;
    };
    const auto boleto = [](const char* modalidade, const char* legenda) {
        return ModalityRow{.Modalidades = {modalidade},
                           .SubPagina = "TabSheet2",
                           .Mostra = {"PageControl3"},
                           .Legenda = legenda,
                           .Acoes = {"DBEdit13Exit"}};
    };
    t.Linhas = {
        credito("01", "Crédito em Conta Corrente", true, true, true, true, false),
        credito("02", "Crédito Administrativo", true, false, true, true, false),
        credito("03", "DOC - Documento de Ordem de Crédito", true, true, true, true, false),
        credito("05", "Crédito em Conta Poupança", false, true, true, true, false),
        credito("07", "Emissão de Cheque Salário", false, false, true, false, false),
        credito("34", "Arrecadação de Tributos Federeais", false, false, false, false, true),
        boleto("30", "Liquidação de Títulos em Carteira de Cobrança no HSBC"),
        boleto("31", "Liquidação de Títulos em Carteira em outros Bancos"),
    };
    return t;
}

// ---- applying a table

bool Contem(const Lista& l, const std::string& v) {
    return std::find(l.begin(), l.end(), v) != l.end();
}

class Aplicador {
public:
    Aplicador(const BankTable& t, rtl::TComponent& form) : t_(t), form_(form) {}

    rtl::TComponent& Componente(const std::string& nome) const {
        rtl::TComponent* c = form_.FindComponent(nome);
        if (!c)
            throw rtl::Exception("Component " + nome + " not found on " + form_.Name());
        return *c;
    }
    template <class T> T& Como(const std::string& nome) const {
        auto* c = dynamic_cast<T*>(&Componente(nome));
        if (!c)
            throw rtl::Exception("Component " + nome + " is not a " + typeid(T).name());
        return *c;
    }

    // The names a token stands for.
    Lista Expande(const std::string& nome) const {
        if (nome == "F")
            return {"pnlFavorecido" + t_.Sufixo};
        if (nome == "D")
            return {"pnlDadosFavorecido" + t_.Sufixo};
        if (nome == "TRIBUTOS") {
            Lista r;
            for (const auto& tipo : t_.TiposTributo)
                r.push_back(PainelTributo(tipo, t_.Sufixo));
            return r;
        }
        return {nome};
    }

    void Visivel(const std::string& token, bool v) const {
        for (const auto& nome : Expande(token)) {
            rtl::TComponent& c = Componente(nome);
            if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(&c))
                sheet->TabVisible = v;
            else
                Como<vcl::TControl>(nome).Visible = v;
        }
    }

    void Habilitado(const std::string& nome, bool v) const {
        const auto colchete = nome.find('[');
        if (colchete != std::string::npos) {
            const int item = std::stoi(nome.substr(colchete + 1));
            Como<vcl::TCustomRadioGroup>(nome.substr(0, colchete)).SetItemEnabled(item, v);
            return;
        }
        Como<vcl::TControl>(nome).Enabled = v;
    }

    void SomenteLeitura(const std::string& nome, bool v) const {
        auto& c = Como<vcl::TControl>(nome);
        const vcl::TPropInfo* p = c.PublishedProperties().Find("ReadOnly");
        if (!p || !p->Set)
            throw rtl::Exception("Component " + nome + " has no ReadOnly");
        p->Set(c, v);
        if (t_.CorPorLeitura && dynamic_cast<vcl::TCustomEdit*>(&c))
            c.Color = v ? vcl::clMenu : vcl::clWindow;
    }

    void Legenda(const std::string& nome, const std::string& texto) const {
        Como<vcl::TControl>(nome).Caption = texto;
    }

    void SubPagina(const ModalityRow& r) const {
        auto& sheet = Como<vcl::TTabSheet>(r.SubPagina);
        sheet.TabVisible = true;
        if (!r.MantemOutras)
            for (const auto& outra : t_.SubPaginas)
                if (outra != r.SubPagina)
                    Como<vcl::TTabSheet>(outra).TabVisible = false;
        if (r.Ativa && sheet.PageControl())
            sheet.PageControl()->ActivePage = &sheet;
    }

    void Tributo(const std::string& modalidade) const {
        auto it = std::find_if(t_.Tributos.begin(), t_.Tributos.end(),
                               [&](const TaxRow& r) { return Contem(r.Modalidades, modalidade); });
        if (it == t_.Tributos.end())
            return;
        for (const auto& tipo : t_.TiposTributo)
            Visivel(PainelTributo(tipo, t_.Sufixo), false);
        if (it->Legenda) {
            Visivel(PainelTributo("exercicio", t_.Sufixo), true);
            Legenda(t_.Sufixo == "Real" ? "lblExercicio" : "lblExercicio" + t_.Sufixo, *it->Legenda);
        }
        for (const auto& tipo : it->Tipos)
            Visivel(PainelTributo(tipo, t_.Sufixo), true);
        for (const auto& extra : it->Extras)
            Visivel(extra, true);
        Visivel("F", it->Favorecido);
        Visivel("D", false);
        for (const auto& h : it->Habilita)
            Habilitado(h, true);
        for (const auto& d : it->Desabilita)
            Habilitado(d, false);
    }

    void Itens(const ItemsRule& r) const {
        auto& g = Como<vcl::TCustomRadioGroup>(r.Grupo);
        for (int i = 0; i <= r.Ultimo && i < g.Items->Count(); ++i)
            g.SetItemEnabled(i,
                             std::find(r.Habilitados.begin(), r.Habilitados.end(), i) != r.Habilitados.end());
    }

private:
    const BankTable& t_;
    rtl::TComponent& form_;
};

const ModalityRow* Linha(const BankTable& t, const ModalityContext& ctx) {
    const ModalityRow* outras = nullptr;
    for (const auto& r : t.Linhas) {
        if (r.Modalidades.empty()) {
            outras = &r;
            continue;
        }
        if (Contem(r.Modalidades, ctx.Modalidade) && (!r.Fgts || *r.Fgts == ctx.Fgts))
            return &r;
    }
    return outras;
}

std::string Substitui(std::string texto, const std::string& t) {
    const auto p = texto.find("{T}");
    if (p != std::string::npos)
        texto.replace(p, 3, t);
    return texto;
}

} // namespace

std::string PainelTributo(const std::string& tipo, const std::string& sufixo) {
    static const std::map<std::string, std::string> paineis = {
        {"exercicio", "pnlDataExercicio"},
        {"parcela", "pnlParcelaTributo"},
        {"receita", "pnlReceitaTributo"},
        {"outras", "pnlValorOutrasEntidades"},
        {"ie", "pnlIeTributo"},
        {"divida", "pnlDividaAtivaTributo"},
        {"servico", "pnlTipoServicoTributo"},
        {"fgts", "pnlFGTS"},
        {"honorario", "pnlHonorario"},
        {"codigo", "pnlCodigoPagamento"},
        {"referencia", "pnlNumReferencia"},
    };
    auto it = paineis.find(tipo);
    if (it == paineis.end())
        return tipo; // a control named by itself
    // Banco Real's exercise panel and Itaú's payment-code panel carry no suffix.
    if ((tipo == "exercicio" && sufixo == "Real") || (tipo == "codigo" && sufixo == "Itau"))
        return it->second;
    return it->second + sufixo;
}

const std::vector<BankTable>& TabelasModalidade() {
    static const std::vector<BankTable> tabelas = {BancoDoBrasil(),   Santander(), Itau(),
                                                   BancoReal(),       Unibanco(),  BradescoPagFor(),
                                                   BradescoCnab240(), Citibank()};
    return tabelas;
}

const BankTable& AberturaPagFor() {
    static const BankTable t = AberturaPagForTabela();
    return t;
}

const BankTable& AberturaHSBC() {
    static const BankTable t = AberturaHSBCTabela();
    return t;
}

const BankTable* TabelaDoBanco(int banco, bool cnab240) {
    for (const auto& t : TabelasModalidade())
        if (t.Banco == banco && (banco != 237 || t.Cnab240 == cnab240))
            return &t;
    return nullptr;
}

void AplicaModalidade(const BankTable& tabela, const ModalityContext& ctx, rtl::TComponent& form,
                      const RuleActions& acoes) {
    const Aplicador a(tabela, form);
    if (tabela.AtivaPagina) {
        auto& pagina = a.Como<vcl::TTabSheet>(tabela.Pagina);
        if (pagina.PageControl())
            pagina.PageControl()->ActivePage = &pagina;
    }
    if (const ModalityRow* r = Linha(tabela, ctx)) {
        if (!r->SubPagina.empty()) {
            a.SubPagina(*r);
            if (r->SubPagina == tabela.SubPaginaTributo)
                a.Tributo(ctx.Modalidade);
        }
        if (!r->Legenda.empty())
            a.Legenda(r->AlvoLegenda.empty() ? r->SubPagina : r->AlvoLegenda,
                      Substitui(r->Legenda, ctx.Texto));
        for (const auto& n : r->Esconde)
            a.Visivel(n, false);
        for (const auto& n : r->Mostra)
            a.Visivel(n, true);
        for (const auto& n : r->Habilita)
            a.Habilitado(n, true);
        for (const auto& n : r->Desabilita)
            a.Habilitado(n, false);
        for (const auto& n : r->Editavel)
            a.SomenteLeitura(n, false);
        for (const auto& n : r->SomenteLeitura)
            a.SomenteLeitura(n, true);
        for (const auto& i : r->Itens)
            a.Itens(i);
        for (const auto& [grupo, item] : r->Escolhe)
            a.Como<vcl::TCustomRadioGroup>(grupo).ItemIndex = item;
        if (acoes.Grava)
            for (const auto& g : r->Grava)
                acoes.Grava(g);
        if (acoes.Executa)
            for (const auto& acao : r->Acoes)
                acoes.Executa(acao);
    }
    for (const auto& regra : tabela.TodosCodigos) {
        const bool listada = Contem(regra.Lista, ctx.Modalidade);
        bool valor = regra.Somente ? listada : !listada;
        if (regra.SemFavorecido)
            valor = valor && ctx.SemFavorecido;
        if (regra.SoDesliga && valor)
            continue;
        for (const auto& c : regra.Controles) {
            if (regra.Prop == AllCodesRule::Visible)
                a.Visivel(c, valor);
            else
                a.Habilitado(c, valor);
        }
    }
    if (acoes.Executa)
        for (const auto& [pagina, acao] : tabela.AcoesSeVisivel)
            if (a.Como<vcl::TTabSheet>(pagina).TabVisible)
                acoes.Executa(acao);
}
