/*
 * Lets a case open the payment-instruction form on a prepared row with one call. Nova appends an
 * instruction to the list opened by Lista, fills its starting fields, and passes it with the title
 * row to Formulario, which connects both to a new form before Nova shows it. Titulo and Instrucao
 * write to the tables directly, so a query has to be opened after them to see their rows. The data
 * sets belong to owner_ and the form to Application; the inherited TearDown destroys the forms
 * first, while the data sets they point at still exist.
 */
#pragma once
// A host database with the thirteen paying banks, a supplier with its account and one title, the scripted
// headless back end and the clock at 15/03/2026 10:00; and the payment-instruction form over a title's
// instruction list, as the title form hands it over.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "payables/TituloModalidadeSQL.h"
#include "payables/instructions/InstructionClasses.h"
#include "payables/instructions/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/db/DBTables.h"
#include "platform/vcl/Backend.h"
#include "tests/payables/PayablesDbFixture.h"

// A public example slip of bank 001: its bar code and its typed line.
inline constexpr const char* kCodigoBarra = "00193373700000001000500940144816060680935031";
// Both constants describe one slip and must change together. The typed line regroups the bar
// code's 44 digits and adds three check digits: 0019 and 05009 with 5, 4014481606 with 9,
// 0680935031 with 4, then the bar code's fifth digit 3 and its next fourteen, 37370000000100,
// which makes 47.
inline constexpr const char* kLinhaDigitavel = "00190500954014481606906809350314337370000000100";

// Cases refer to the seeded keys directly: company 1, suppliers 7 and 8, title 1 and the bank
// codes. Changing one here means changing the cases that use it.
class InstructionFixture : public PayablesDbFixture {
protected:
    void SetUp() override {
        PayablesDbFixture::SetUp();
        RegisterInstructionClasses();
        AddCompany(1, "Alfa Comercial Ltda", "12.345.678/0001-95");
        AddUser("NOTAS", {}, {}, {}, {1});
        Db().Execute("BEGIN DURNA.PKG_DURNA.SET_EMPRESA(1); END;");
        Db().Execute(
            "INSERT INTO DURNA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (1, 1, "
            "'Fornecedor', 1)");
        // Supplier 7 has a full account at bank 341 and a PIX key. Supplier 8, below, has neither,
        // nor a CGC, for cases where the form finds nothing to take over.
        Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, "
                     "ID_ENTIDADE, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, "
                     "DIGITO_CONTA_CORRENTE, TIPO_CHAVE, CHAVE_PIX) VALUES (7, 'Fornecedor Paulista Ltda', "
                     "'J', '11.222.333/0001-81', 1, 341, 1234, '5', '56789', '0', '04', 'chave-aleatoria')");
        Db().Execute("INSERT INTO DURNA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES "
                     "(8, 'Sem Conta', 1)");
        // Bank 237 is the one row that starts with the PAGFOR layout; the others have CNAB 240. A
        // case that wants the other Bradesco page must therefore pass "CNAB 240" to Nova.
        for (auto [codigo, nome, leiaute] :
             std::vector<std::tuple<int, const char*, const char*>>{{1, "Banco do Brasil", "CNAB 240"},
                                                                    {33, "Santander", "CNAB 240"},
                                                                    {41, "Banrisul", "CNAB 240"},
                                                                    {237, "Bradesco", "PAGFOR"},
                                                                    {341, "Itaú", "CNAB 240"},
                                                                    {356, "Banco Real", "CNAB 240"},
                                                                    {399, "HSBC", "CNAB 240"},
                                                                    {409, "Unibanco", "CNAB 240"},
                                                                    {422, "Safra", "CNAB 240"},
                                                                    {637, "Sofisa", "CNAB 240"},
                                                                    {745, "CitiBank", "CNAB 240"},
                                                                    {748, "Sicredi", "CNAB 240"},
                                                                    {756, "Sicoob", "CNAB 240"}})
            Db().Execute("INSERT INTO DURNA_FIN.BANCO (CODIGO_BANCO, NOME, LEIAUTE_PAGFOR, "
                         "REMESSA_PAGAMENTO_ELETRONICO) VALUES (:C, :N, :L, 1)",
                         {{"C", codigo}, {"N", std::string(nome)}, {"L", std::string(leiaute)}});
        // Title 1 is the one Nova opens. It comes last because it refers to supplier 7.
        Titulo(1, 7, 1000);
    }
    // Number, dates, company and index are the same for each title, so cases tell titles apart by
    // key. The supplier must exist, or the inner join in TituloRow returns no row.
    void Titulo(int chave, int fornecedor, double valor) {
        Db().Execute(
            "INSERT INTO DURNA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, "
            "CODIGO_EMPRESA_LOCAL, NUMERO_TITULO, CODIGO_FORNECEDOR, DATA_EMISSAO, "
            "DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, CODIGO_INDICE, CODIGO_FAVORECIDO) VALUES "
            "(:K, 1, 1, 'T-1', :F, TO_DATE('01/03/2026', 'DD/MM/YYYY'), TO_DATE('20/03/2026', 'DD/MM/YYYY'), "
            "TO_DATE('20/03/2026', 'DD/MM/YYYY'), :V, 1, 0)",
            {{"K", chave}, {"F", fornecedor}, {"V", valor}});
    }
    // Bank 341, modality '01' and the slip's line are fixed. With retorno left null the
    // instruction has no electronic-payment item at all, which is different from an item with an
    // empty return.
    void Instrucao(int id, int titulo, double valor, const char* retorno = nullptr) {
        Db().Execute("INSERT INTO DURNA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, "
                     "SEQUENCIAL_TITULO_PAGAR, VALOR, CODIGO_BANCO_MODALIDADE, MODALIDADE_PAGAMENTO, "
                     "LINHA_DIGITAVEL_BOLETO) VALUES (:I, :T, :V, 341, '01', "
                     "'836200000005667800481000180975657313001589636081')",
                     {{"I", id}, {"T", titulo}, {"V", valor}});
        if (retorno)
            Db().Execute(
                "INSERT INTO DURNA_FIN.ITEM_PAGAMENTO_ELETRONICO (ID_ITEM_PAGAMENTO_ELETRONICO, "
                "SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, RETORNO, ID_TITULO_PAGAR_MODALIDADE) "
                "VALUES (:I, 1, :T, :R, :I)",
                {{"I", id}, {"T", titulo}, {"R", std::string(retorno)}});
    }
    // Opens the title's instructions with cached updates: posted changes stay in memory until they
    // are applied, and then go through the three statements of the update object. A case can thus
    // append, post and cancel without changing the table.
    db::TQuery* Lista(int titulo) {
        auto* q = rtl::NewOwned<db::TQuery>(owner_.get());
        q->SetDatabaseName("Data_Base");
        q->SQL().SetText(TituloModalidadeSQL::TituloModalidade());
        auto* u = rtl::NewOwned<db::TUpdateSQL>(owner_.get());
        u->InsertSQL().SetText(TituloModalidadeSQL::InsereModalidade());
        u->ModifySQL().SetText(TituloModalidadeSQL::AtualizaModalidade());
        u->DeleteSQL().SetText(TituloModalidadeSQL::ExcluiModalidade());
        q->SetUpdateObject(u);
        q->SetCachedUpdates(true);
        // The parameter comes from the query's text, so it can be set only after the SQL, and it
        // must be set before Open.
        q->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
        q->Open();
        return q;
    }
    // The title row as the payables list holds it, with the columns the instruction form reads.
    db::TQuery* TituloRow(int titulo) {
        // The row stands in for the list's much wider query. It returns one row for a title whose
        // supplier exists and none otherwise.
        auto* q = rtl::NewOwned<db::TQuery>(owner_.get());
        q->SetDatabaseName("Data_Base");
        // The three value aliases all repeat VALOR, so a title of 1000 is open for 1000 with no
        // discount or payment. The favoured party's columns are typed nulls: the form finds the
        // fields by name, and they say that the title has no separate favoured party.
        q->SQL().SetText(
            "SELECT T.*, T.VALOR VALOR_ATUALIZADO, T.VALOR VALOR_LIQUIDO, T.VALOR VALOR_ABERTO, "
            "F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.TIPO_PESSOA TIPO_PESSOA_FORNECEDOR,"
            " F.CGC CGC_FORNECEDOR, CAST(NULL AS VARCHAR2(60)) RAZAO_FAVORECIDO,"
            " CAST(NULL AS VARCHAR2(18)) CGC_FAVORECIDO, CAST(NULL AS VARCHAR2(80)) BANCO_FAV,"
            " CAST(NULL AS VARCHAR2(20)) CODIGO_AGENCIA_FAV, CAST(NULL AS VARCHAR2(30)) CONTA_CORRENTE_FAV,"
            " CAST(NULL AS NUMBER(3)) CODIGO_BANCO_FAVORECIDO_CCE, CAST(NULL AS VARCHAR2(1))"
            " TIPO_PESSOA_FAVORECIDO_CCE, CAST(NULL AS VARCHAR2(10)) AGENCIA_FAVORECIDO_CCE,"
            " CAST(NULL AS VARCHAR2(20)) CONTA_FAVORECIDO_CCE, CAST(NULL AS VARCHAR2(2)) DIGITO_AGENCIA_CCE,"
            " CAST(NULL AS VARCHAR2(2)) DIGITO_CONTA_FAVORECIDO_CCE FROM DURNA_FIN.TITULO_PAGAR T"
            " JOIN DURNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
            " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T");
        q->ParamByName("T").SetValue(titulo);
        // Caching makes the row editable in memory, which the form needs when it writes a title
        // column such as FINALIDADE_DOC. No update object is set, so this helper provides no
        // statements for storing the change.
        q->SetCachedUpdates(true);
        q->Open();
        return q;
    }
    // The list must already stand on the row to show and be in the state the case wants. The form
    // is returned unshown, with its list, source and title set, so that they are in place when
    // Show runs.
    TF_Titulo_Pagar_Detalhe_Modalidade* Formulario(db::TQuery* lista, db::TQuery* titulo) {
        auto* f = vcl::CreateForm<TF_Titulo_Pagar_Detalhe_Modalidade>(vcl::Application,
                                                                      F_Titulo_Pagar_Detalhe_Modalidade);
        // Each form gets its own data source. The pages' controls are expected to be bound to this
        // very object, which BankPageFieldsTest compares by pointer.
        auto* ds = rtl::NewOwned<db::TDataSource>(owner_.get());
        ds->SetDataSet(lista);
        f->Q_Titulo_Modalidade = lista;
        f->DS_Titulo_Modalidade = ds;
        f->TituloPagar = titulo;
        return f;
    }
    // A new instruction of the bank and modality, shown in the form.
    TF_Titulo_Pagar_Detalhe_Modalidade* Nova(int banco, const char* modalidade, const char* leiaute = "") {
        // Append leaves the row in insert state and nothing posts it here, so handlers can write
        // to it at once and callers cancel it before they close the form.
        db::TQuery* lista = Lista(1);
        lista->Append();
        lista->FieldByName("ID_TITULO_PAGAR_MODALIDADE")->SetValue(90);
        lista->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(1);
        lista->FieldByName("VALOR")->SetValue(100.0);
        lista->FieldByName("CODIGO_BANCO_MODALIDADE")->SetValue(banco);
        lista->FieldByName("MODALIDADE_PAGAMENTO")->SetValue(std::string(modalidade));
        // The paying bank's exit re-reads the layout from the bank row, so a layout asked for is the bank's.
        if (*leiaute)
            Db().Execute("UPDATE DURNA_FIN.BANCO SET LEIAUTE_PAGFOR = :L WHERE CODIGO_BANCO = :C",
                         {{"L", std::string(leiaute)}, {"C", banco}});
        auto* f = Formulario(lista, TituloRow(1));
        // This must be set before Show, since the layout decides between Bradesco's two pages. An
        // empty argument leaves the bank's row as it was seeded.
        f->leiaute_pagfor = leiaute;
        f->Show();
        return f;
    }
};
