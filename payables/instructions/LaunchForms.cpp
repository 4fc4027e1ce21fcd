/*
 * Keeps a constant table of payment forms for seven banks and replays the chosen entry on the
 * instruction row. Monta fills the table once, the lookups hand out pointers into it, and
 * AplicaFormaLancamento finds the entry by its exact text, then writes the preamble, the code, the
 * item's own columns, its named steps and the epilogue. That order matters, because a later write
 * to a column replaces an earlier one. The table's writes pass through Grava, which drops those
 * that do not suit the row's state or the chosen code. CamaraCompensacaoClick works apart from the
 * table.
 */
#include "payables/instructions/LaunchForms.h"

#include <algorithm>

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Controles.h"
#include "payables/instructions/InstructionForm.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;
using rtl::Variant;

namespace {

using Escritas = std::vector<LaunchWrite>;

// Applies while inserting and while editing, so changing the form of a stored instruction replaces
// the column's value too.
LaunchWrite Valor(const char* coluna, Variant v) {
    return {coluna, std::move(v)};
}
// The third member sets SoInsercao. On a stored row Grava skips the write, so a value saved
// earlier is not reset to the default when the form changes.
LaunchWrite Inserindo(const char* coluna, Variant v) {
    return {coluna, std::move(v), true};
}
LaunchWrite Limpa(const char* coluna) {
    return {coluna, rtl::Null};
}
// Hands the field an empty string where Limpa hands it Null, so the two are not interchangeable
// for code that tests IsNull.
LaunchWrite Esvazia(const char* coluna) {
    return {coluna, Variant(std::string())};
}
// Joins the parts in argument order and keeps duplicates. A column named in two parts is written
// twice and the last value stands, so an overriding part has to come after the one it overrides.
Escritas Junta(std::initializer_list<Escritas> partes) {
    Escritas out;
    for (const Escritas& p : partes)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
// Clears the contributor in both states. Where the preamble has just given a new row
// TIPO_CONTRIBUINTE "2", as Banco Real's does, an item with this part ends with Null.
Escritas Contribuinte() {
    return {Limpa("TIPO_CONTRIBUINTE"), Limpa("ID_CONTRIBUINTE")};
}
// With the default empty `exceto` the two INSS columns are cleared for any code. With "16" the
// clearing is skipped when the chosen code is 16 and done for the others, and also when no item
// matched, because the code is then empty.
Escritas CodigoInss(const std::string& exceto = "") {
    return {{"CODIGO_PARAMETRO_PAG_INSS", rtl::Null, false, exceto},
            {"ID_PARAMETRO_PAGAMENTO_INSS", rtl::Null, false, exceto}};
}
Escritas Conta() {
    return {Limpa("CODIGO_AGENCIA_FORNECEDOR"), Limpa("DIGITO_AGENCIA_FORNECEDOR"),
            Limpa("CONTA_CORRENTE_FORNECEDOR"), Limpa("DIGITO_CONTA_FORNECEDOR")};
}
Escritas BancoEConta() {
    return Junta({{Limpa("CODIGO_BANCO_FORNECEDOR"), Limpa("BANCO_CREDITO")}, Conta()});
}
// Empties the account and its digit but leaves the branch columns alone, unlike Conta, which
// clears all four.
Escritas SemContaCorrente() {
    return {Esvazia("CONTA_CORRENTE_FORNECEDOR"), Esvazia("DIGITO_CONTA_FORNECEDOR")};
}

// The Bradesco CNAB 240 list stores its texts with a closing tab, some with a blank before it.
std::string Tab(const std::string& s) {
    // The tab is part of the key: AplicaFormaLancamento compares whole texts, so an item without
    // its tab would not match a description stored with it, and the row would get no code.
    return s + "\t";
}

// The order of the items is the order the drop-down shows. For Banco Real it also carries meaning,
// since AplicaFormaLancamento judges those items by their position.
std::vector<LaunchBank> Monta() {
    std::vector<LaunchBank> v;
    // Overrides the preamble's "20" on a new row: choosing code 30 writes FINALIDADE_DOC "20"
    // first and "98" after it. On a stored row both writes are skipped and the old value stays.
    const auto f98 = Escritas{Inserindo("FINALIDADE_DOC", "98")};
    // Here the INSS columns are cleared in both states, while the person type and purpose defaults
    // reach new rows only. "Cartão Salário" is different: its purpose "30" is also written on a
    // stored row.
    v.push_back(
        {.Banco = 1,
         .Combo = "dbFormaLancamento",
         .Itens = {{"Crédito em Conta Corrente", "01",
                    Junta({{Valor("CODIGO_BANCO_FORNECEDOR", 1)}, Contribuinte()})},
                   {"Crédito Administrativo", "02", Junta({SemContaCorrente(), Contribuinte()})},
                   {"DOC/TED - Documento de Crédito", "03", Contribuinte()},
                   {"Cartão Salário", "04", Junta({{Valor("FINALIDADE_DOC", "30")}, Contribuinte()})},
                   {"Crédito em Conta Poupança", "05", {Inserindo("FINALIDADE_DOC", "20")}},
                   {"OP à disposição", "10", BancoEConta()},
                   {"Liquidação de Títulos do próprio Banco", "30", f98},
                   {"Pagamento de Títulos de outros Bancos", "31", f98},
                   {"Pagamento de Contas e Tributos com Código de Barras", "11", f98},
                   {"Tributo - DARF Normal", "16", f98},
                   {"Tributo - GPS (Guia da Previdência Social)", "17", f98},
                   {"Tributo - DARF Simples", "18",
                    Junta({f98,
                           {Inserindo("CODIGO_RECEITA_TRIBUTO", "6106"),
                            Inserindo("VALOR_RECEITA_BRUTA_ACUMULADA", 0)}})},
                   {"Tributo - DARJ", "21", f98},
                   {"Tributo - GARE-SP ICMS", "22", f98},
                   {"Tributo - GARE-SP DR", "23", f98},
                   {"Tributo - GARE-SP ITCMD", "24", f98}},
         .Preambulo = Junta(
             {CodigoInss(), {Inserindo("TIPO_PESSOA_FAVORECIDO", "F"), Inserindo("FINALIDADE_DOC", "20")}})});
    // CODIGO_COMPENSACAO is written by the first two items alone, "000" or "700", in both states;
    // the other items leave it as it was. The first item also runs the "ProprioBanco" step, which
    // makes sure the supplier's bank is 33.
    v.push_back(
        {.Banco = 33,
         .Combo = "dbFormaLancamentoSantander",
         .Itens =
             {{"Crédito em Conta Corrente", "01", {Valor("CODIGO_COMPENSACAO", "000")}, {"ProprioBanco"}},
              {"Transferências para outros bancos (DOC, TED CIP e TED STR)",
               "03",
               {Valor("CODIGO_COMPENSACAO", "700")}},
              {"Crédito em Conta Poupança", "05"},
              {"Ordem de Pagamento/Recibo", "10", Conta()},
              {"Pagamento de Contas e Tributos com Código de Barras", "11"},
              {"Tributo - DARF Normal", "16"},
              {"Tributo - GPS (Guia da Previdência Social)", "17"},
              {"Tributo - DARF Simples", "18"},
              {"Caixa \"Autenticação\"", "20"},
              {"Tributo - GARE SP ICMS", "22"},
              {"Tributo - GARE SP DR", "23"},
              {"Tributo - GARE SP ITCMD", "24"},
              {"Tributo - IPVA SP, RS e MG", "25"},
              {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
              {"Tributo - DPVAT SP, RS e MG", "27"},
              {"Liquidação de Títulos do Próprio Banco", "30"},
              {"Liquidação de Títulos outros Bancos", "31"},
              {"Ordem de Crédito por Teleprocessamento - OCT", "35"}},
         .Preambulo = Junta({CodigoInss(), {Inserindo("FINALIDADE_DOC", "20")}}),
         .Epilogo = CodigoInss("16")});
    // Shared by the PIX items of Bradesco and Itaú: a PIX payment carries no bank account, so six
    // bank and account columns are cleared. The QR-code item then also drops the key, and the
    // transfer item drops the QR code, so a row does not keep both from an earlier choice.
    const Escritas pixBanco = BancoEConta();
    // The preamble writes to new rows only, so on a stored row a change of form touches just the
    // item's columns and the epilogue. The epilogue clears the INSS columns for code 17, for
    // example, and keeps them for 16.
    v.push_back({.Banco = 237,
                 .Combo = "DBCBFormaLancamentoBradesco",
                 .Itens = {{Tab("Cadastro de favorecidos "), "99"},
                           {Tab("Cartão Salário"), "04"},
                           {Tab("Cheque Pagamento / Administrativo"), "02", Conta()},
                           {Tab("Crédito em Conta Corrente"), "01"},
                           {Tab("Crédito em Conta Poupança"), "05"},
                           {Tab("Débito em Conta Corrente"), "50"},
                           {Tab("Depósito Judicial em Conta Corrente"), "71"},
                           {Tab("Depósito Judicial em Poupança"), "72"},
                           {Tab("DOC/TED"), "03"},
                           {Tab("Extrato de Conta Corrente"), "40"},
                           {Tab("Extrato de Conta Investimento"), "73"},
                           {Tab("Extrato para Gestão de Caixa"), "70"},
                           {"Liquidação de Títulos do Próprio Banco", "30"},
                           {Tab("OP à Disposição"), "10"},
                           {Tab("Pagamento com Autenticação"), "20"},
                           {Tab("Pagamento de Contas e Tributos com Código de Barras"), "11"},
                           {"Pagamento de Títulos de Outros Bancos", "31"},
                           {"Pix QR-CODE",
                            "47",
                            Junta({pixBanco, {Limpa("TIPO_CHAVE"), Limpa("CHAVE_PIX")}}),
                            {"PixBradesco"}},
                           {"Pix Transferência",
                            "45",
                            Junta({pixBanco, {Limpa("PIX_QRCODE")}}),
                            {"ChavePixFornecedor", "PixBradesco"}},
                           {Tab("TED - Mesma Titularidade "), "43"},
                           {Tab("TED - Outra Titularidade "), "41"},
                           {Tab("TED para Transferência de Conta Investimento"), "44"},
                           {Tab("Tributo - DARF Normal"), "16"},
                           {Tab("Tributo - DARF Simples"), "18"},
                           {Tab("Tributo - DARJ"), "21"},
                           {Tab("Tributo - DPVAT"), "27"},
                           {Tab("Tributo - GARE-SP DR"), "23"},
                           {Tab("Tributo - GARE-SP ICMS"), "22"},
                           {Tab("Tributo - GARE-SP ITCMD"), "24"},
                           {Tab("Tributo - GPS (Guia da Previdência Social)"), "17"},
                           {Tab("Tributo - IPTU - Prefeituras"), "19"},
                           {Tab("Tributo - IPVA"), "25"},
                           {Tab("Tributo - Licenciamento"), "26"}},
                 .Preambulo = {Inserindo("TIPO_PESSOA_FAVORECIDO", "F"), Inserindo("TIPO_CONTRIBUINTE", "2"),
                               Inserindo("FINALIDADE_DOC", "01")},
                 .Epilogo = CodigoInss("16")});
    // The same pattern as Bradesco with another default purpose. The texts are in capitals and the
    // match is case-sensitive, so they must stay exactly as the stored descriptions have them.
    v.push_back({.Banco = 341,
                 .Combo = "dbFormaLancamentoItau",
                 .Itens = {{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
                           {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02", Conta()},
                           {"DOC \"C\"", "03"},
                           {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
                           {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
                           {"DOC \"D\"", "07"},
                           {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10", Conta()},
                           {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
                           {"DARF NORMAL", "16"},
                           {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
                           {"DARF SIMPLES", "18"},
                           {"IPTU", "19"},
                           {"GARE - SP ICMS", "22"},
                           {"IPVA", "25"},
                           {"DPVAT", "27"},
                           {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
                           {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
                           {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
                           {"TED - OUTRO TITULAR", "41"},
                           {"TED - MESMO TITULAR", "43"},
                           {"CARTÃO SALÁRIO", "60"},
                           {"PIX TRANSFERÊNCIA",
                            "45",
                            Junta({pixBanco, {Limpa("PIX_QRCODE")}}),
                            {"ChavePixFornecedor", "PixItau"}},
                           {"PIX QR-CODE",
                            "47",
                            Junta({pixBanco, {Limpa("TIPO_CHAVE"), Limpa("CHAVE_PIX")}}),
                            {"PixItau"}}},
                 .Preambulo = {Inserindo("TIPO_PESSOA_FAVORECIDO", "F"), Inserindo("TIPO_CONTRIBUINTE", "2"),
                               Inserindo("FINALIDADE_DOC", "20")},
                 .Epilogo = CodigoInss("16")});
    // Replaces the preamble's "20" on new rows only. The items for codes 26 and 27 use Valor for
    // the same "22" instead, so they write it on stored rows as well.
    const auto f22 = Escritas{Inserindo("FINALIDADE_DOC", "22")};
    // Do not insert or move items here without checking the index test at the end of
    // AplicaFormaLancamento. The 19 items sit at 0 to 18, and those at 5 to 14, codes 16 to 27,
    // lose the favoured party's name and person type.
    v.push_back(
        {.Banco = 356,
         .Combo = "dbFormaLancamentoReal",
         .Itens = {{"Crédito em Conta Corrente", "01",
                    Junta({{Valor("CODIGO_BANCO_FORNECEDOR", 356)}, Contribuinte()})},
                   {"Cheque Pagamento / Administrativo", "02", Junta({SemContaCorrente(), Contribuinte()})},
                   {"DOC / TED", "03", Contribuinte()},
                   {"Recibo (OP à Disposição)", "10",
                    Junta({{Valor("CODIGO_BANCO_FORNECEDOR", 356)}, SemContaCorrente(), Contribuinte()})},
                   {"Pagamento de Contas e Tributos com Código de Barras", "11", {}, {"FinalidadeFgtsReal"}},
                   {"Tributo - DARF Normal", "16", f22},
                   {"Tributo - GPS (Guia da Previdência Social)", "17", f22},
                   {"Tributo - DARF Simples", "18",
                    Junta({f22,
                           {Inserindo("CODIGO_RECEITA_TRIBUTO", "6106"),
                            Inserindo("VALOR_RECEITA_BRUTA_ACUMULADA", 0)}})},
                   {"Pagamento com Autenticação", "20"},
                   {"Tributo - GARE SP ICMS", "22", f22},
                   {"Tributo - GARE SP DR", "23", f22},
                   {"Tributo - GARE SP ITCMD", "24", f22},
                   {"Tributo - IPVA SP", "25", f22},
                   {"Tributo - Licenciamento SP", "26", {Valor("FINALIDADE_DOC", "22")}},
                   {"Tributo - DPVAT SP",
                    "27",
                    {Valor("FINALIDADE_DOC", "22"), Valor("NUMERO_PARCELA_NOTIFICACAO", "5")}},
                   {"Liquidação de Títulos do Próprio Banco", "30", {Valor("FINALIDADE_DOC", "98")}},
                   {"Pagamento de Títulos de Outros Bancos", "31",
                    Junta({{Valor("FINALIDADE_DOC", "98")}, Contribuinte()})},
                   {"TED - Outra Titularidade", "41", Contribuinte()},
                   {"TED - Mesma Titularidade", "43", Contribuinte()}},
         .Preambulo = Junta({CodigoInss(),
                             {Inserindo("TIPO_PESSOA_FAVORECIDO", "F"), Inserindo("TIPO_CONTRIBUINTE", "2"),
                              Inserindo("FINALIDADE_DOC", "20")}})});
    // Written in both states, so a stored instruction that becomes a tribute also takes
    // contributor type "1" and purpose "6".
    const auto tributoUnb = Escritas{Valor("TIPO_CONTRIBUINTE", "1"), Valor("FINALIDADE_DOC", "6")};
    // This preamble gives no purpose, so each item brings its own, apart from code 30, which
    // leaves the column untouched. Codes 02, 03 and 04 set the supplier's bank to 409 whatever it
    // was, on stored rows too.
    v.push_back(
        {.Banco = 409,
         .Combo = "dbFormaLancamentoUnb",
         .Itens = {{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01",
                    Junta({Contribuinte(), {Inserindo("FINALIDADE_DOC", "2")}})},
                   {"Crédito em Conta Corrente do Unibanco", "02",
                    Junta({Contribuinte(),
                           {Inserindo("FINALIDADE_DOC", "2"), Inserindo("CODIGO_COMPENSACAO", "5"),
                            Valor("CODIGO_BANCO_FORNECEDOR", 409)}})},
                   {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03",
                    Junta({Contribuinte(),
                           {Esvazia("FINALIDADE_DOC"), Valor("CODIGO_BANCO_FORNECEDOR", 409)}})},
                   {"Ordem Pagamento/Cheque Administrativo", "04",
                    Junta({Contribuinte(),
                           {Valor("CODIGO_BANCO_FORNECEDOR", 409), Inserindo("FINALIDADE_DOC", "7")}})},
                   {"Liquidação de Títulos do Próprio Banco", "30", Contribuinte()},
                   {"Pagamento de Títulos de Outros Bancos", "31",
                    Junta({Contribuinte(), {Valor("FINALIDADE_DOC", "9")}})},
                   {"Tributo - DARF Simples", "05",
                    Junta({tributoUnb, {Inserindo("CODIGO_RECEITA_TRIBUTO", "6106")}})},
                   {"Tributo - DARF Normal", "06", tributoUnb},
                   {"Tributo - GPS (Guia da Previdência Social)", "07", tributoUnb}},
         .Preambulo =
             Junta({CodigoInss(),
                    {Inserindo("TIPO_PESSOA_FAVORECIDO", "F"), Inserindo("CODIGO_COMPENSACAO", "5")}})});
    // The codes have three digits and are kept as text, so "071" keeps its zero. The preamble
    // clears purpose and compensation in both states and no item fills them again. The branch
    // column is cleared by each item except 073.
    v.push_back(
        {.Banco = 745,
         .Combo = "dbFormaLancamentoCtb",
         .Itens = {{"DOC COMPE", "071", {Limpa("CODIGO_FILIAL")}},
                   {"Transf. de fundos de uma conta Citibank para outra conta Citibank",
                    "072",
                    {Limpa("CODIGO_FILIAL")}},
                   {"Cheque administrativo", "073"},
                   {"Pagamento de título bancário (Ficha de Compensação)", "081", {Limpa("CODIGO_FILIAL")}},
                   {"TED (novo)", "083", {Limpa("CODIGO_FILIAL")}}},
         .Preambulo = Junta({CodigoInss(),
                             {Limpa("FINALIDADE_DOC"), Limpa("CODIGO_COMPENSACAO"),
                              Inserindo("TIPO_PESSOA_FAVORECIDO", "F")}})});
    return v;
}

// The supplier's usual bank: the stored row's, the supplier's, or that of its entity's first active account.
constexpr const char* kSqlBancoFornecedor =
    "SELECT /*PRG #6018 */ COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM DURNA_FIN.TITULO_PAGAR_MODALIDADE "
    "M\n"
    "                                 WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade\n"
    "                                 FETCH FIRST 1 ROWS ONLY),\n"
    "                F.CODIGO_BANCO,\n"
    "                (SELECT C.CODIGO_BANCO FROM DURNA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
    "                  WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1\n"
    "                  ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE FETCH FIRST 1 ROWS ONLY)) CODIGO_BANCO\n"
    "  FROM DURNA_FIN.TITULO_PAGAR T\n"
    "  JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
    " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo";

// Santander items that can carry the electronic-payment observation.
const char* const kComObservacao[] = {"01", "03", "05", "10", "20"};

// Three filters decide whether a write happens. The row must be in insert or edit, an insert-only
// write needs dsInsert, and a write with an exception is dropped when its code is the chosen one.
// An empty ExcetoCodigo means no exception, and has to be tested first because the chosen code can
// be empty as well.
void Grava(db::TSQLDataSet& t, const LaunchWrite& w, const std::string& codigo) {
    if (!IsEditing(&t) || (w.SoInsercao && t.State() != db::dsInsert) ||
        (!w.ExcetoCodigo.empty() && w.ExcetoCodigo == codigo))
        return;
    t.FieldByName(w.Coluna)->SetValue(w.Valor);
}

// A sheet the form lacks, or one without a page control, is passed over in silence, so a misspelt
// name shows up only as a page that does not come forward.
void AtivaPix(IInstructionForm& form, const char* sheet) {
    if (auto* s = dynamic_cast<TTabSheet*>(form.Find(sheet)))
        if (s->PageControl())
            s->PageControl()->ActivePage = s;
}

// Each of the two columns is judged on its own: one that already has text stays and an empty one
// is taken from the supplier. A supplier without a value leaves an empty string rather than Null.
// The form must have a title row here.
void ChavePixFornecedor(IInstructionForm& form) {
    db::TSQLDataSet& t = *form.Record();
    for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"})
        if (t.FieldByName(coluna)->AsString().empty()) {
            const Variant v = BuscaValor("DURNA_MAT.FORNECEDOR", coluna, "CODIGO_FORNECEDOR", "",
                                         form.TitleRow()->FieldByName("CODIGO_FORNECEDOR")->Value());
            t.FieldByName(coluna)->SetAsString(v.IsNull() ? std::string() : v.AsString());
        }
}

// A supplier's bank that a launch form sets is the one the Santander slip page names and its slip fields
// hold, so the save writes back this bank and not a code typed on that page before.
void MostraBancoSantander(IInstructionForm& form) {
    const Variant banco = form.Record()->FieldByName("CODIGO_BANCO_FORNECEDOR")->Value();
    if (auto* rotulo = dynamic_cast<TLabel*>(form.Find("lblBancoFornSantander")))
        rotulo->Caption = BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco).AsString();
    form.LoadSlipFields();
}

// COALESCE takes the first bank that is not null. When the row has no id yet, the comparison with
// :titulo_modalidade matches nothing and the supplier's own CODIGO_BANCO is next in line.
void RestauraBancoSantander(IInstructionForm& form) {
    db::TSQLDataSet& t = *form.Record();
    auto q = NewQuery({kSqlBancoFornecedor});
    q->ParamByName("titulo").SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    q->ParamByName("titulo_modalidade").SetValue(t.FieldByName("ID_TITULO_PAGAR_MODALIDADE")->Value());
    q->Open();
    // With no bank to be found the row keeps the one it has, and the page is not refreshed either.
    if (q->IsEmpty() || q->FieldByName("CODIGO_BANCO")->IsNull())
        return;
    const Variant banco = q->FieldByName("CODIGO_BANCO")->Value();
    t.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(banco);
    // The row holds the bank's name beside its code, so both have to change together.
    t.FieldByName("BANCO_CREDITO")
        ->SetValue(BuscaValor("DURNA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco));
    MostraBancoSantander(form);
}

} // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. It is shared by the whole program and must stay constant.
const std::vector<LaunchBank>& FormasLancamento() {
    static const std::vector<LaunchBank> bancos = Monta();
    return bancos;
}

// Returns null for a bank without a fixed list, which callers have to test before applying a
// choice.
const LaunchBank* FormaLancamentoDoBanco(int banco) {
    for (const LaunchBank& b : FormasLancamento())
        if (b.Banco == banco)
            return &b;
    return nullptr;
}

// The texts go out unchanged, closing tabs included, because the chosen one comes back to be
// compared with the same table.
std::vector<std::string> TextosFormaLancamento(const LaunchBank& banco) {
    std::vector<std::string> out;
    for (const LaunchItem& i : banco.Itens)
        out.push_back(i.Texto);
    return out;
}

void AplicaFormaLancamento(IInstructionForm& form, const LaunchBank& b) {
    db::TSQLDataSet& t = *form.Record();
    // The row must belong to this bank, or another bank's columns would be written to it. The
    // fallback of -1 equals no bank number in the table, so a row without a bank stops here.
    if (!t.Active() || t.FieldByName("CODIGO_BANCO_MODALIDADE")->Value().AsInteger(-1) != b.Banco)
        return;
    // The drop-down's text: its change runs before the description reaches the row.
    auto* combo = dynamic_cast<TCustomComboBox*>(form.Find(b.Combo));
    // When the form has no such drop-down, the row's stored description decides.
    const std::string texto = combo ? combo->Text() : t.FieldByName("DESCRICAO_MODALIDADE")->AsString();
    const auto it =
        std::find_if(b.Itens.begin(), b.Itens.end(), [&](const LaunchItem& i) { return i.Texto == texto; });
    // A text outside the table gives no item and an empty code. The preamble and epilogue still
    // run in that case, but MODALIDADE_PAGAMENTO keeps its old value.
    const LaunchItem* item = it == b.Itens.end() ? nullptr : &*it;
    const std::string codigo = item ? item->Codigo : std::string();
    // Runs before the item's writes so that its defaults can be replaced by them.
    for (const LaunchWrite& w : b.Preambulo)
        Grava(t, w, codigo);
    // Undoes the bank 33 that the own-bank step may have set. Choosing code 01 can turn the
    // supplier's bank into 33; choosing 03 afterwards brings back the usual bank found by the
    // query. An unmatched text, whose code is empty, comes through here too.
    if (b.Banco == 33 && IsEditing(&t) && codigo != "01")
        RestauraBancoSantander(form);
    if (item) {
        // The table does not go through Grava for the code itself, so the editing test is repeated
        // here.
        if (IsEditing(&t))
            t.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString(item->Codigo);
        // Follows the preamble and the restored bank, so the item has the last word on a column
        // they share.
        for (const LaunchWrite& w : item->Escritas)
            Grava(t, w, codigo);
        for (const std::string& acao : item->Acoes) {
            if (acao == "ProprioBanco" &&
                t.FieldByName("CODIGO_BANCO_FORNECEDOR")->Value().AsFloat(0) != 33) {
                // A row without a bank reads as 0 and gets this message as well. It is a notice,
                // not a question: the bank becomes 33 whatever the user does.
                Application->MessageBox(
                    "Atenção !\n\nÉ necessário que o fornecedor, possua uma conta no Banco "
                    "Santander para efetuar o pagamento!!",
                    ".:: Somente Transferência Bancária ::.", MB_ICONINFORMATION);
                t.FieldByName("CODIGO_BANCO_FORNECEDOR")->SetValue(33);
                // Has to follow the write above, because it reads the bank from the row to find
                // the name it shows.
                MostraBancoSantander(form);
            } else if (acao == "ChavePixFornecedor") {
                ChavePixFornecedor(form);
            } else if (acao == "PixBradesco") {
                AtivaPix(form, "TabPix");
            } else if (acao == "PixItau") {
                AtivaPix(form, "tbPIX");
                // The index counts from 0, so the third option is selected, and this happens each
                // time the choice is applied.
                if (auto* g = dynamic_cast<TCustomRadioGroup*>(form.Find("cxDBRG_itau_pix")))
                    g->ItemIndex = 2;
            } else if (acao == "FinalidadeFgtsReal" && t.State() == db::dsInsert) {
                // Replaces the preamble's "20" on a new row. A flag of 1 gives "22"; a flag of 0
                // or Null gives "98".
                const bool fgts = t.FieldByName("PAGAMENTO_FGTS")->Value().AsInteger(0) != 0;
                t.FieldByName("FINALIDADE_DOC")->SetAsString(fgts ? "22" : "98");
            }
        }
    }
    // Receives the chosen code, so the INSS columns survive for code 16 where the table says so
    // and are cleared for an unmatched text.
    for (const LaunchWrite& w : b.Epilogo)
        Grava(t, w, codigo);
    // Code 30, for example, is not in the list, so a title with an observation brings up the
    // warning. It changes nothing in the row and does not stop the choice. An unmatched text also
    // counts as not allowed.
    if (b.Banco == 33 &&
        std::find(std::begin(kComObservacao), std::end(kComObservacao), codigo) == std::end(kComObservacao)) {
        if (form.TitleRow() && !form.TitleRow()->FieldByName("OBSERVACAO_PAGFOR")->AsString().empty())
            MessageDlg(
                "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não "
                "permite o envio.\nPor Favor verificar.",
                mtWarning, {mbOK});
    }
    // Hidden after any Itaú choice, matched or not; showing the right page is left to the caller.
    if (b.Banco == 341)
        if (auto* s = dynamic_cast<TTabSheet*>(form.Find("TabCreditoCCItau")))
            s->TabVisible = false;
    if (b.Banco == 356) {
        // For an unmatched text this equals the number of items, so the test below asks for the
        // item first.
        const auto indice = it - b.Itens.begin();
        const auto n = static_cast<long>(b.Itens.size());
        // With 19 items the upper limit is 15, so indexes 5 to 14 qualify. Code 16 at index 5
        // loses the favoured party, code 30 at index 15 keeps it.
        if (!item || (indice >= 5 && indice < n - 4)) {
            t.FieldByName("RAZAO_SOCIAL_FAVORECIDO")->SetAsString("");
            t.FieldByName("TIPO_PESSOA_FAVORECIDO")->SetAsString("");
        }
    }
}

// Any bank other than 41 is served with Safra's group. For it the PIX flag stays false, so just
// the clearing of the key applies.
void CamaraCompensacaoClick(IInstructionForm& form, int banco) {
    db::TSQLDataSet& t = *form.Record();
    auto* grupo = dynamic_cast<TCustomRadioGroup*>(
        form.Find(banco == 41 ? "rgpBanrisulCamaraCompensacao" : "rgpSafraCamaraCompensacao"));
    // The bank is tested first, so the group is read for Banrisul alone.
    const bool pix = banco == 41 && grupo->ItemIndex() == 2;
    // While the group is disabled the PIX controls stay as they are. The Banrisul page disables it
    // for code 45 and enables those controls itself, and a click raised at that point must not
    // change them.
    if (banco == 41 && grupo->Enabled()) {
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            if (auto* controle = dynamic_cast<TControl*>(form.Find(c)))
                controle->Enabled = pix;
        if (auto* memo = dynamic_cast<TControl*>(form.Find("edt_Banrisul_chave_pix")))
            HabilitaControle(memo, pix);
    }
    const bool transferenciaPix = t.FieldByName("MODALIDADE_PAGAMENTO")->AsString() == "45";
    // A key left over from an earlier PIX choice would otherwise be saved with another form of
    // payment.
    if (!transferenciaPix && IsEditing(&t)) {
        t.FieldByName("CHAVE_PIX")->SetValue(rtl::Null);
        t.FieldByName("TIPO_CHAVE")->SetValue(rtl::Null);
    }
    if (pix && !transferenciaPix) {
        Application->MessageBox(launch_textos::SomentePix, launch_textos::OpcaoNaoDisponivel,
                                MB_ICONINFORMATION);
        // Leaves by exception, so nothing after the call in the handler runs. The key columns have
        // been cleared by then and stay cleared.
        rtl::Abort();
    }
}
