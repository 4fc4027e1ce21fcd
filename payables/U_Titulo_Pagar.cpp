/*
 * Runs the window of titles payable: search, grid, rules for a title's row, listing, cheque
 * requests and receipts. A search sets the parameters of Q_TituloPagar and opens it; the
 * before-open handler then picks the SQL's optional blocks from those parameters and from the
 * search panel, and the after-open handler sets the number formats. Adding, changing and deleting
 * go through form_, which handlers test before use, and the dataset's events supply defaults and
 * refuse bad rows. A form factory has to be installed before the window is created, since
 * FormCreate runs it.
 */
#include "payables/U_Titulo_Pagar.h"

#include <cmath>
#include <cstdio>

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "payables/ChequeRequest.h"
#include "payables/PagForGlyphs.h"
#include "payables/PayablesListing.h"
#include "payables/ReceiptDialog.h"
#include "payables/ReciboSQL.h"
#include "payables/TituloPagarSQL.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;
using namespace TextosTituloPagar;

namespace {

// A short query of its own on "Data_Base", for the checks' lookups.
std::unique_ptr<db::TQuery> Consulta(const std::string& sql,
                                     const std::vector<std::pair<std::string, Variant>>& p) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    // Values are bound by name and do not become part of the statement's text.
    for (const auto& [nome, valor] : p)
        q->ParamByName(nome).SetValue(valor);
    q->Open();
    return q;
}

// Gives the first column of the first row. No row and a null column both come back as null, and
// callers pass the result through NumberOrZero when either should count as 0.
Variant Primeiro(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& p = {}) {
    auto q = Consulta(sql, p);
    return q->IsEmpty() ? Variant() : q->Fields()[0]->Value();
}

// A setting counts as on when it is the number 1; null, text and other numbers such as 2 count as
// off.
bool IgualA1(const Variant& v) {
    return !v.IsNull() && v.IsNumeric() && v.AsFloat() == 1;
}

// Tolerates a field the dataset lacks: absent and null both give an empty string.
std::string Texto(db::TDataSet* ds, const char* campo) {
    db::TField* f = ds->FindField(campo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// Unlike Texto, this goes through FieldByName, which raises an error for an unknown field and
// keeps null distinct from empty.
Variant Valor(db::TDataSet* ds, const char* campo) {
    return ds->FieldByName(campo)->Value();
}

// A missing or non-numeric field makes the cast yield null and gives an empty format.
std::string FormatoDe(db::TDataSet* ds, const char* campo) {
    auto* f = dynamic_cast<db::TNumericField*>(ds->FindField(campo));
    return f ? f->DisplayFormat() : std::string();
}

// DisableControls until the end of the scope.
class ControlesSuspensos {
public:
    explicit ControlesSuspensos(db::TDataSet* ds) : ds_(ds) { ds_->DisableControls(); }
    ~ControlesSuspensos() { ds_->EnableControls(); }
    // A copy would call EnableControls a second time for one DisableControls and upset the
    // dataset's count.
    ControlesSuspensos(const ControlesSuspensos&) = delete;
    ControlesSuspensos& operator=(const ControlesSuspensos&) = delete;

private:
    db::TDataSet* ds_;
};

// Trimmed and in upper case for the species queries; the main query gets the name without the
// change of case.
std::string Usuario() {
    return rtl::UpperCase(rtl::Trim(UsuarioBanco()));
}

// The two operator lists of the search panel, by field: keys, dates and values compare only.
const char* const kOperadoresTexto[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};
// Lacks the three LIKE entries of the text list, so the same index means different things: 0 is
// "=" here and a "contains" search there.
const char* const kOperadoresValor[] = {"=", "<", "<=", ">", ">=", "<>"};
enum class Coringa { Nenhum, Contendo, Iniciado, Finalizado };

// These numbers are positions in kParametrosPesquisa: 1 is the key, 6 to 8 are the dates and 9 is
// the value.
bool CampoDeValor(int campo) {
    return campo == 1 || (campo >= 6 && campo <= 9);
}

// The first three text operators are all LIKE and differ in where the wildcard goes, so the index
// is needed to tell them apart.
Coringa CoringaDe(int campo, int indice) {
    if (CampoDeValor(campo))
        return Coringa::Nenhum;
    return indice == 0   ? Coringa::Contendo
           : indice == 1 ? Coringa::Iniciado
           : indice == 2 ? Coringa::Finalizado
                         : Coringa::Nenhum;
}

// The position is the field's index in the search combo and also the number of its SQL block:
// index 7 binds DATA_VENCIMENTO and switches on CRITERIO-07. The combo, the blocks and this list
// must keep the same order.
const char* const kParametrosPesquisa[] = {"NUMERO_TITULO",
                                           "CHAVE",
                                           "CODIGO_ESPECIE",
                                           "NUMERO_TITULO_BANCO",
                                           "FAVORECIDO",
                                           "NOME_FANTASIA",
                                           "DATA_EMISSAO",
                                           "DATA_VENCIMENTO",
                                           "DATA_BAIXA",
                                           "VALOR",
                                           "CODIGO_FORNECEDOR",
                                           "NUMERO_ORDEM_VENDA",
                                           "NUMERO_REFERENCIA_FRIGORIFICO",
                                           "NUMERO_REFERENCIA_CLIENTE"};

std::string DoisDigitos(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

} // namespace

// An index outside the field's list, such as -1 for no selection, gives an empty string, which the
// before-open handler turns into an error. What goes into the SQL is thus one of the constants
// above.
const char* OperadorPesquisa(int campo, int indice) {
    if (CampoDeValor(campo))
        return indice >= 0 && indice < 6 ? kOperadoresValor[indice] : "";
    return indice >= 0 && indice < 9 ? kOperadoresTexto[indice] : "";
}

// Trims, changes the case, then adds the wildcards. With upper case chosen, " silva " gives
// "%SILVA%" for operator 0, "SILVA%" for 1 and "%SILVA" for 2. Operators from 3 on, and the key,
// date and value fields, get no wildcard.
std::string ValorPesquisa(const TituloPagarPesquisa& p) {
    std::string v = rtl::Trim(p.Texto);
    if (p.Caso == TituloPagarPesquisa::Maiusculas)
        v = rtl::AnsiUpperCase(v);
    else if (p.Caso == TituloPagarPesquisa::Minusculas)
        v = rtl::AnsiLowerCase(v);
    switch (CoringaDe(p.Campo, p.Operador)) {
    case Coringa::Contendo:
        return "%" + v + "%";
    case Coringa::Iniciado:
        return v + "%";
    case Coringa::Finalizado:
        return "%" + v;
    case Coringa::Nenhum:
        break;
    }
    return v;
}

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {
TitleFormFactory& Fabrica() {
    // Built on first use, so a factory can be installed during static initialisation without
    // depending on the order of the units.
    static TitleFormFactory fabrica;
    return fabrica;
}
} // namespace

// Affects windows created afterwards; one that already exists has run its FormCreate and does not
// look here again.
void SetTitleFormFactory(TitleFormFactory factory) {
    Fabrica() = std::move(factory);
}

TF_Titulo_Pagar::TF_Titulo_Pagar(rtl::TComponent* AOwner) : TF_EntryGrid2(AOwner) {
    vcl::ReadFormResource(*this, TF_Titulo_Pagar_Components::kResourceName,
                          TF_Titulo_Pagar_Components::Fields());
    // The statements are the unit's own texts.
    Q_TituloPagar->SQL().SetText(TituloPagarSQL::TituloPagar());
    UpdateSQL1->InsertSQL().SetText(TituloPagarSQL::InsereTitulo());
    UpdateSQL1->ModifySQL().SetText(TituloPagarSQL::AtualizaTitulo());
    UpdateSQL1->DeleteSQL().SetText(TituloPagarSQL::ExcluiTitulo());
    Q_Empresa->SQL().SetText(TituloPagarSQL::Empresas());
    Q_BloqueiaAlteracaoTitulo->SQL().SetText(TituloPagarSQL::BloqueiaAlteracaoTitulo());
    Q_Ocorrencias->SQL().SetText(TituloPagarSQL::Ocorrencias());
    Q_ValidaEmpresa->SQL().SetText(TituloPagarSQL::ValidaEmpresa());
    ComboBox1->ItemIndex = 0;
    ComboBox2->ItemIndex = 0;
    MainTable = Q_TituloPagar;
    Grid = DBGrid1;
    // The grid's options have no resource property here.
    DBGrid1->Options.Include(vcl::dgMultiSelect);

    vcl::BindHandlers(
        *this,
        {
            {"Q_TituloPagar", &db::TQuery::BeforeOpen, &TF_Titulo_Pagar::Q_TituloPagarBeforeOpen},
            {"Q_TituloPagar", &db::TQuery::AfterOpen, &TF_Titulo_Pagar::Q_TituloPagarAfterOpen},
            {"Q_TituloPagar", &db::TQuery::AfterInsert, &TF_Titulo_Pagar::Q_TituloPagarAfterInsert},
            {"Q_TituloPagar", &db::TQuery::BeforePost, &TF_Titulo_Pagar::Q_TituloPagarBeforePost},
            {"Q_TituloPagar", &db::TQuery::AfterPost, &TF_Titulo_Pagar::Q_TituloPagarAfterPost},
            {"Q_TituloPagar", &db::TQuery::AfterEdit, &TF_Titulo_Pagar::Q_TituloPagarAfterEdit},
            {"Q_TituloPagar", &db::TQuery::BeforeDelete, &TF_Titulo_Pagar::Q_TituloPagarBeforeDelete},
            {"Q_TituloPagar", &db::TQuery::AfterScroll, &TF_Titulo_Pagar::Q_TituloPagarAfterScroll},
            {&TF_Titulo_Pagar::OnCreate, &TF_Titulo_Pagar::FormCreate},
            {&TF_Titulo_Pagar::OnShow, &TF_Titulo_Pagar::FormShow},
            {&TF_Titulo_Pagar::OnKeyDown, &TF_Titulo_Pagar::FormKeyDown},
            {"Combo_Empresa", &vcl::TDBLookupComboBox::OnCloseUp, &TF_Titulo_Pagar::Combo_EmpresaCloseUp},
            {"ComboBox1", &vcl::TComboBox::OnChange, &TF_Titulo_Pagar::ComboBox1Change},
            {"B_Pesquisa", &vcl::TButton::OnClick, &TF_Titulo_Pagar::B_PesquisaClick},
            {"CheckBox4", &vcl::TCheckBox::OnClick, &TF_Titulo_Pagar::CheckBox4Click},
            {"CheckBox2", &vcl::TCheckBox::OnClick, &TF_Titulo_Pagar::CheckBox2Click},
            {"DBGrid1", &vcl::TDBGrid::OnDrawColumnCell, &TF_Titulo_Pagar::DBGrid1DrawColumnCell},
            {"DBGrid1", &vcl::TDBGrid::OnDblClick, &TF_Titulo_Pagar::B_AlteraClick},
        });
    DBGrid1->OnTitleClick = [this](vcl::TColumn* Column) { OnCliqueTitulo(Column); };
    vcl::BindHandlers(
        *this, {
                   {"B_Novo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar::B_NovoClick},
                   {"b_solicitacao", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar::b_solicitacaoClick},
                   {"B_Print", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar::B_PrintClick},
                   {"B_Recibo", &vcl::TSpeedButton::OnClick, &TF_Titulo_Pagar::B_ReciboClick},
                   {&TF_Titulo_Pagar::OnDestroy, &TF_Titulo_Pagar::FormDestroy},
               });
    // The listing shares the grid's query, so it prints the rows the last open left there.
    Listagem(*ppRelatorio).SetTitulos(Q_TituloPagar);
}

void TF_Titulo_Pagar::FormCreate(rtl::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    // With "O" the delete handler skips its test of the title's origin; FormShow later changes
    // this to "T", which turns the test on.
    v_origem = "O";
    vCapitalGiro = false;
    v_CadastroContrato = false;
    // Kept before a search writes its operator into the text; B_PesquisaClick goes back to this
    // copy.
    sql_titulo_pagar = Q_TituloPagar->SQL().Text();
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->Open();
    // Without an installed factory the window still opens.
    if (Fabrica())
        Fabrica()(*this);
    CriaDialogoRecibo(this);
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::TDataSet*) {
    db::TQuery* q = Q_TituloPagar;
    // Switches the optional blocks off first, so that those chosen for an earlier open do not
    // linger; the chosen ones are switched on together further down.
    AtivaBlocosSQL(q, TituloPagarSQL::Blocos(), false);
    const std::string usuario = rtl::Trim(UsuarioBanco());
    // The server's clock is used, not the workstation's, and floor drops the time of day: 45000.75
    // becomes 45000.
    q->ParamByName("HOJE").SetValue(Variant::DateTime(std::floor(DataHoraServidor())));
    q->ParamByName("USUARIO").SetAsString(usuario);

    std::vector<std::string> ativos;
    // Block U is left out when the employee's VISUALIZAR_TITULO_PAGAR is a non-zero number. A user
    // with no employee record reads as null and gets the block.
    Variant todos = BuscaValor("DURNA_RH.FUNCIONARIO", "VISUALIZAR_TITULO_PAGAR", "USERNAME", "", usuario);
    if (todos.IsNull() || NumberOrZero(todos) == 0)
        ativos.push_back("CRITERIO-U");
    ativos.push_back("CRITERIO-U2");
    // Company 0 stands for no company filter.
    if (NumberOrZero(q->ParamByName("EMPRESA").Value()) != 0)
        ativos.push_back("CRITERIO-E");
    if (NumberOrZero(q->ParamByName("RETORNO_PAGFOR").Value()) == 1)
        ativos.push_back("CRITERIO-R");
    // A non-zero key selects the key block and leaves the status blocks out. The -1 used by
    // AbreParaNovoTitulo counts as a key here.
    if (NumberOrZero(q->ParamByName("CHAVE").Value()) != 0) {
        ativos.push_back("CRITERIO-01");
    } else {
        auto s = [q](const char* p) {
            return q->ParamByName(p).Value().IsNull() ? std::string() : q->ParamByName(p).AsString();
        };
        // One letter each for open, settled and late, in that order. Open and late ticked without
        // settled gives "SNS" and block A. "SSS" and "NNN" match no branch, so they add no status
        // block.
        const std::string status = s("ABERTO") + s("LIQUIDADO") + s("VENCIDO");
        if (status == "SNN")
            ativos.insert(ativos.end(), {"CRITERIO-A", "CRITERIO-B"});
        else if (status == "SSN")
            ativos.push_back("CRITERIO-F");
        else if (status == "SNS")
            ativos.push_back("CRITERIO-A");
        else if (status == "NSN")
            ativos.push_back("CRITERIO-D");
        else if (status == "NSS")
            ativos.push_back("CRITERIO-C");
        else if (status == "NNS")
            ativos.insert(ativos.end(), {"CRITERIO-A", "CRITERIO-C"});
    }
    const TituloPagarPesquisa pq = Pesquisa();
    // Blank text means no search. The search applies together with a key too, so a method that
    // opens one title has to empty the search box first.
    const bool pesquisa = !rtl::Trim(pq.Texto).empty() && pq.Campo >= 0 && pq.Campo <= 13;
    const std::string bloco = pesquisa ? "CRITERIO-" + DoisDigitos(pq.Campo) : std::string();
    if (pesquisa)
        ativos.push_back(bloco);
    AtivaBlocosSQL(q, ativos, true);
    if (!pesquisa)
        return;

    // The operator is one of the constants, chosen by the combo's index.
    const char* operador = OperadorPesquisa(pq.Campo, pq.Operador);
    // Throwing here stops the open before the statement is sent.
    if (!*operador)
        throw rtl::EConvertError("Operador de pesquisa inválido");
    rtl::TStringList linhas;
    linhas.SetText(q->SQL().Text());
    // Lines that name the chosen block have their "=" replaced by the operator; the other blocks
    // keep theirs. The searched value is bound further down and does not enter the text.
    for (int i = 0; i < linhas.Count(); ++i)
        if (rtl::Pos(bloco, linhas[i]) > 0)
            linhas[i] = SubstituiTexto(linhas[i], "=", operador);
    q->SQL().SetText(linhas.Text());

    const std::string valor = ValorPesquisa(pq);
    // The text is converted to the type the field needs. The conversion functions raise an error
    // on text they cannot read, so a bad date or number stops the open.
    db::TParam& p = q->ParamByName(kParametrosPesquisa[pq.Campo]);
    if (pq.Campo == 1)
        p.SetAsFloat(static_cast<double>(rtl::StrToInt(valor)));
    else if (pq.Campo >= 6 && pq.Campo <= 8)
        p.SetAsDateTime(rtl::StrToDate(valor));
    else if (pq.Campo == 9)
        p.SetAsFloat(rtl::StrToFloat(valor));
    else
        p.SetAsString(valor);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::TDataSet* ds) {
    // One refresh of the grid for all the formats, not one per field.
    ControlesSuspensos suspensos(ds);
    for (const char* c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                          "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
                          "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO",
                          "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
        SetNumericFormat(ds, {c}, ",0.00");
    // Exchange rates show four decimals where the amounts above show two.
    for (const char* c : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        SetNumericFormat(ds, {c}, ",0.0000");
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::TDataSet* ds) {
    auto set = [ds](const char* c, const Variant& v) { ds->FieldByName(c)->SetValue(v); };
    set("SEQUENCIAL_TITULO_PAGAR", ProximoSequencial("DURNA_FIN.SQ_TITULO_PAGAR"));

    Variant empresa;
    // The company chosen in the window is used when there is one; with none, or with code 0, the
    // title goes to the session's company.
    if (Q_Empresa->Active() && !Q_Empresa->IsEmpty() &&
        NumberOrZero(Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value()) != 0)
        empresa = Q_Empresa->FieldByName("CODIGO_EMPRESA")->Value();
    else
        empresa = EmpresaAtual();
    set("CODIGO_EMPRESA", empresa);
    set("RAZAO_SOCIAL_EMPRESA",
        BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", empresa));

    Variant atual = EmpresaAtual();
    // The place of payment comes from the session company's parameters, not from those of the
    // company just chosen. When the parameter is blank, the session's company itself is used.
    Variant local =
        BuscaValor("DURNA_FIN.PARAMETROS", "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "CODIGO_EMPRESA", "", atual);
    if (IsBlank(local))
        local = atual;
    set("CODIGO_EMPRESA_LOCAL", local);
    set("RAZAO_SOCIAL_LOCAL", BuscaValor("DURNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", local));

    set("CODIGO_USUARIO", Variant(CodigoUsuarioBanco()));
    set("ORIGEM", "D");
    set("USUARIO_CRIACAO", UsuarioBanco());
    set("MODALIDADE_PAGAMENTO", "00");
    // Amounts start at 0 and not at null.
    for (const char* c : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO",
                          "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
                          "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        set(c, 0);
    set("TIPO_DESCONTO", "P");
    set("DESC_TIPO_DESCONTO", "%");

    // The user's default species, if there is one; otherwise the key is 0 and the code and
    // description are null, for the user to fill in.
    auto especie = Consulta(TituloPagarSQL::EspeciePadrao(), {{"USUARIO", Usuario()}});
    if (especie->IsEmpty()) {
        set("SEQUENCIAL_ESPECIE_TITULO", 0);
        set("CODIGO_ESPECIE", Variant());
        set("DESCRICAO_ESPECIE_TITULO", Variant());
    } else {
        Variant codigo = especie->FieldByName("CODIGO_ESPECIE")->Value();
        set("SEQUENCIAL_ESPECIE_TITULO", especie->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->Value());
        set("CODIGO_ESPECIE", codigo);
        set("DESCRICAO_ESPECIE_TITULO",
            BuscaValor("DURNA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "", codigo));
    }

    // The index follows the title's company, which may differ from the session's.
    Variant indice = BuscaValor("DURNA_FIS.EMPRESA", "CODIGO_INDICE", "CODIGO_EMPRESA", "", empresa);
    set("CODIGO_INDICE", indice);
    set("DESCRICAO_INDICE", BuscaValor("DURNA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", indice));
    // Takes over the format the after-open handler gave to VALOR.
    const std::string formato = FormatoDe(ds, "VALOR");
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        SetNumericFormat(ds, {c}, formato);
    set("DATA_EMISSAO", Variant::DateTime(rtl::Date()));
}

// A failing check: its box, then a silent abort that leaves the row as it is.
void TF_Titulo_Pagar::PostError(const std::string& text, int flags) {
    vcl::Application->MessageBox(text, kAtencao, vcl::MB_OK | flags);
    // Abort raises, so PostError does not return to its caller and the checks after it do not run.
    rtl::Abort();
}

// Runs the numbered steps in order and stops at the first refusal. Some steps write fields as well
// as check them, so values set before a refusal remain in the row. Keep the order when adding a
// step: step 12 relies on the species key that step 3 has just looked up.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::TDataSet* ds) {
    auto set = [ds](const char* c, const Variant& v) { ds->FieldByName(c)->SetValue(v); };
    const Variant chave = Valor(ds, "SEQUENCIAL_TITULO_PAGAR");
    const Variant empresa = Valor(ds, "CODIGO_EMPRESA");
    const std::string origem = Texto(ds, "ORIGEM");

    // 1, 2
    if (Texto(ds, "MODALIDADE_PAGAMENTO").empty())
        set("MODALIDADE_PAGAMENTO", "00");
    // The supplier's name is what shows that the supplier was found; an empty name counts as an
    // unknown supplier.
    if (Texto(ds, "RAZAO_SOCIAL_FORNECEDOR").empty())
        PostError(kFornecedorInexistente, vcl::MB_ICONERROR);
    // 3, 4
    set("SEQUENCIAL_ESPECIE_TITULO", BuscaValor("DURNA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                "CODIGO_ESPECIE", "", Valor(ds, "CODIGO_ESPECIE")));
    // The payee text is rebuilt at each post from the title's description and cut to its first 40
    // characters.
    Variant descricao = Primeiro(TituloPagarSQL::DescricaoTitulo(), {{"T", chave}});
    set("FAVORECIDO", descricao.IsNull() ? Variant() : Variant(rtl::Copy(descricao.AsString(), 1, 40)));
    // 5
    if (origem == "C") {
        // For origin "C" the document holds a registration number, which must belong to the
        // title's company. Text that is not a number raises an error and stops the post too.
        Variant achou =
            Primeiro(TituloPagarSQL::MatriculaDaEmpresa(),
                     {{"MATRICULA", Variant(rtl::StrToInt(Texto(ds, "DOCUMENTO")))}, {"EMPRESA", empresa}});
        if (NumberOrZero(achou) == 0)
            PostError(kMatricula, vcl::MB_ICONERROR);
    }
    // 6
    if (form_ && form_->CostRows() > 0) {
        Variant dias = BuscaValor("DURNA_FIN.PARAMETROS", "NVL(DIAS_VENCIMENTO_FUTURO_PAGAR, 0)",
                                  "CODIGO_EMPRESA", "", Valor(ds, "CODIGO_EMPRESA_LOCAL"));
        Variant vencimento = Valor(ds, "DATA_VENCIMENTO"), emissao = Valor(ds, "DATA_EMISSAO");
        // Null or 0 means no limit. With a limit of 30 days, a title issued on 1 March and due on
        // 5 April is 35 days out and is refused; exactly 30 days passes. Times of day are dropped
        // from both dates first.
        if (!dias.IsNull() && NumberOrZero(dias) > 0 && !vencimento.IsNull() && !emissao.IsNull() &&
            NumberOrZero(dias) < std::floor(vencimento.AsFloat()) - std::floor(emissao.AsFloat()))
            PostError(kVencimentoMaior + rtl::FloatToStr(NumberOrZero(dias)) + kDias,
                      vcl::MB_ICONINFORMATION);
    }
    // 7
    if (!Valor(ds, "CODIGO_FORNECEDOR").IsNull()) {
        auto f = Consulta(TituloPagarSQL::SituacaoFornecedor(), {{"F", Valor(ds, "CODIGO_FORNECEDOR")}});
        if (!f->IsEmpty()) {
            if (Texto(f.get(), "SITUACAO") == "I")
                PostError(kFornecedorInativo, vcl::MB_ICONERROR);
            // A supplier that is active itself can still be refused when the entity it is linked
            // to is inactive; with no linked entity this test is skipped.
            Variant entidade = f->FieldByName("ID_ENTIDADE")->Value();
            if (!entidade.IsNull() && EntidadeAtiva(entidade.AsFloat()) == 0)
                PostError(kEntidadeInativa, vcl::MB_ICONERROR);
        }
    }
    // 8
    if (origem == "T" && NumberOrZero(Valor(ds, "CONTRATO_CAMBIO")) == 0 &&
        NumberOrZero(Valor(ds, "ID_CONTRATO_CAMBIO")) == 0) {
        // Titles of origin "T" that are not tied to an exchange contract must name a contract, and
        // that contract must belong to the title's supplier.
        Variant contrato = Valor(ds, "ID_CONTRATO");
        if (NumberOrZero(contrato) == 0)
            PostError(kInformeContrato, vcl::MB_ICONWARNING);
        Variant achou = Primeiro(TituloPagarSQL::ContratoDoFornecedor(),
                                 {{"CONTRATO", contrato}, {"FORNECEDOR", Valor(ds, "CODIGO_FORNECEDOR")}});
        if (NumberOrZero(achou) == 0)
            PostError(kContratoFornecedor, vcl::MB_ICONWARNING);
    }
    // 9
    Q_Ocorrencias->Close();
    Q_Ocorrencias->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    Q_Ocorrencias->Open();
    // The reduction recorded in the occurrences replaces the one in the row: with 50 typed and 30
    // recorded, 30 is stored.
    double abatimento = NumberOrZero(Q_Ocorrencias->FieldByName("ABATIMENTO")->Value());
    Q_Ocorrencias->Close();
    if (abatimento != NumberOrZero(Valor(ds, "ABATIMENTO")))
        set("ABATIMENTO", abatimento);
    // 10
    auto permitida = [this](const Variant& codigo) {
        // No row for the code means the company is not allowed. The query is closed after each use
        // because it runs twice, for the title's company and for the place of payment.
        Q_ValidaEmpresa->Close();
        Q_ValidaEmpresa->ParamByName("CODIGO_EMPRESA").SetValue(codigo);
        Q_ValidaEmpresa->Open();
        bool ok = !Q_ValidaEmpresa->IsEmpty();
        Q_ValidaEmpresa->Close();
        return ok;
    };
    if (!permitida(empresa))
        PostError(kEmpresaNaoPermitida, vcl::MB_ICONERROR);
    if (!permitida(Valor(ds, "CODIGO_EMPRESA_LOCAL")))
        PostError(kLocalNaoPermitido, vcl::MB_ICONERROR);
    // 11
    if (NumberOrZero(Valor(ds, "DESCONTO")) != 0 && Valor(ds, "DATA_DESCONTO").IsNull()) {
        // Does not use PostError, because the focus has to move between the message and the abort.
        vcl::Application->MessageBox(kDescontoSemData, kAtencao, vcl::MB_OK | vcl::MB_ICONERROR);
        if (form_)
            form_->FocusDiscountDate();
        rtl::Abort();
    }
    // 12
    Variant concedida =
        Primeiro(TituloPagarSQL::EspecieDoUsuario(),
                 {{"ESPECIE", Valor(ds, "SEQUENCIAL_ESPECIE_TITULO")}, {"USUARIO", Usuario()}});
    // Tests the species key written in step 3, so a changed species code is checked with its own
    // key and not with the old one.
    if (NumberOrZero(concedida) == 0) {
        vcl::Application->MessageBox(kEspecieNaoPermitida, kAtencao, vcl::MB_OK | vcl::MB_ICONERROR);
        if (form_)
            form_->FocusSpecies();
        rtl::Abort();
    }
    // 13
    set("TIPO_DESCONTO", Texto(ds, "DESC_TIPO_DESCONTO") == "%" ? "P" : "V");
    // 14
    if (habilitarDataEmissao(ds)) {
        const double d = NumberOrZero(BuscaValor("DURNA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", "",
                                                 "p$dias_emissao_titulo_avulso"));
        // Both ends count. With a limit of 5 days, on the 20th the dates from the 15th to the 20th
        // pass, while the 14th and the 21st are refused.
        const double hoje = std::floor(rtl::Date());
        Variant emissao = Valor(ds, "DATA_EMISSAO");
        // A null date becomes a day far in the past, so it falls outside the range and is refused.
        const double e = emissao.IsNull() ? -1e9 : std::floor(emissao.AsFloat());
        if (e >= hoje - d && e <= hoje) {
            if (form_)
                form_->LockEmissionDate();
        } else {
            PostError(std::string(kEmissaoNaoPermitida) + "\r" + kInformeEntre + rtl::DateToStr(hoje - d) +
                          " e " + rtl::DateToStr(hoje),
                      vcl::MB_ICONWARNING);
        }
    }
    // 15
    Variant favorecido = Valor(ds, "CODIGO_FAVORECIDO");
    // Without a payee the account is cleared. With one it is looked up again at each post, so the
    // stored account follows the current supplier and payee.
    if (favorecido.IsNull() || NumberOrZero(favorecido) <= 0) {
        set("ID_CONTA_CORRENTE_ENTIDADE", Variant());
    } else {
        set("ID_CONTA_CORRENTE_ENTIDADE",
            Primeiro(TituloPagarSQL::ContaDoFavorecido(),
                     {{"FORNECEDOR", Valor(ds, "CODIGO_FORNECEDOR")}, {"FAVORECIDO", favorecido}}));
    }
    // 16
    if (ds->State() == db::dsEdit) {
        db::TField* f = ds->FieldByName("CODIGO_FAVORECIDO");
        const Variant novo = f->Value(), antigo = f->OldValue();
        // Null against a value counts as a change. A move from null to 0 also does, but the next
        // test drops it because neither side is a real payee.
        const bool mudou = novo.IsNull() != antigo.IsNull() ||
                           (!novo.IsNull() && NumberOrZero(novo) != NumberOrZero(antigo));
        if (mudou && (NumberOrZero(novo) > 0 || NumberOrZero(antigo) > 0) &&
            IgualA1(ValorConfig("APROVACAO_PAGAMENTO"))) {
            // Asked after the cheaper tests: the database is consulted when the payee really
            // changed and the approval setting is on.
            Variant bloqueado = Primeiro(TituloPagarSQL::TituloAprovado(), {{"T", chave}});
            if (NumberOrZero(bloqueado) > 0)
                PostError(kFavorecidoAprovado, vcl::MB_ICONERROR);
        }
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::TDataSet* ds) {
    // The form is told whether to replicate: the setting must be 1 and the title must have a
    // company.
    if (form_)
        form_->TitlePosted(IgualA1(ValorConfig("utiliza_replicacao_dados")) &&
                           !Valor(ds, "CODIGO_EMPRESA").IsNull());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::TDataSet* ds) {
    SetNumericFormat(ds, {"VALOR_LIQUIDO"}, "##,###,##0.00");
    if (form_)
        form_->TitleEdited();
    // Reads the stored state of the title again, because the grid's row may be older than a change
    // made elsewhere. Without a stored row the values stay as they are.
    auto gravado = Consulta(TituloPagarSQL::SituacaoGravada(), {{"T", Valor(ds, "SEQUENCIAL_TITULO_PAGAR")}});
    if (gravado->IsEmpty())
        return;
    ds->FieldByName("SITUACAO_APROVACAO")->SetValue(gravado->FieldByName("SITUACAO_APROVACAO")->Value());
    ds->FieldByName("SITUACAO")->SetValue(gravado->FieldByName("SITUACAO")->Value());
    Variant vencimento = gravado->FieldByName("DATA_VENCIMENTO")->Value();
    // Written when it differs, so an unchanged due date is not assigned again.
    if (!(vencimento == Valor(ds, "DATA_VENCIMENTO")))
        ds->FieldByName("DATA_VENCIMENTO")->SetValue(vencimento);
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::TDataSet* ds) {
    const std::string origem = Texto(ds, "ORIGEM");
    // Titles of origin M, T, A or O cannot be deleted while v_origem differs from "O", which is
    // the case once FormShow has run.
    if (v_origem != "O" && (origem == "M" || origem == "T" || origem == "A" || origem == "O")) {
        vcl::Application->MessageBox(kExcluirOrigem, kAtencao, vcl::MB_OK | vcl::MB_ICONINFORMATION);
        rtl::Abort();
    }
    // The checks on approvals below apply when the approval setting is 1.
    if (!IgualA1(ValorConfig("APROVACAO_PAGAMENTO")))
        return;
    auto conta = [ds](const char* tipo) {
        return NumberOrZero(
            Primeiro(TituloPagarSQL::Aprovacoes(),
                     {{"T", Valor(ds, "SEQUENCIAL_TITULO_PAGAR")}, {"TIPO", std::string(tipo)}}));
    };
    // The first match decides the message: an approved title that has also been seen is refused as
    // approved. Later counts are not queried once one has matched.
    const char* recusa = conta("A") > 0   ? kExcluirAprovado
                         : conta("V") > 0 ? kExcluirVistado
                         : conta("R") > 0 ? kExcluirReprovado
                                          : nullptr;
    if (recusa) {
        vcl::Application->MessageBox(recusa, kAtencao, vcl::MB_OK | vcl::MB_ICONINFORMATION);
        rtl::Abort();
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(db::TDataSet* ds) {
    if (!form_)
        return;
    // Runs at each move to another row, so a title without a sales order clears the text without a
    // lookup.
    Variant ordem = Valor(ds, "ID_ORDEM_VENDA");
    form_->ShowSalesOrder(
        IsBlank(ordem)
            ? std::string()
            : BuscaValor("DURNA_VEN.ORDEM_VENDA", "DESCRICAO", "ID_ORDEM_VENDA", "", ordem).AsString());
}

bool TF_Titulo_Pagar::habilitarDataEmissao(db::TDataSet* dataSet) {
    // Holds for a row still being inserted whose origin begins with "D", the value the
    // after-insert handler sets. Editing a stored title gives false.
    if (!dataSet || dataSet->State() != db::dsInsert || rtl::Copy(Texto(dataSet, "ORIGEM"), 1, 1) != "D")
        return false;
    // A missing parameter counts as 0, which leaves the issue date unchecked at the post.
    return NumberOrZero(BuscaValor("DURNA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", "",
                                   "p$dias_emissao_titulo_avulso")) > 0;
}

void TF_Titulo_Pagar::InserirTituloPagar(double) {
    vcl::Application->MessageBox(kTeste, kAtencao, vcl::MB_OK | vcl::MB_ICONWARNING);
}

void TF_Titulo_Pagar::Registra_Log_Durna(std::string& log, const std::string& action,
                                         const std::string& form) {
    Variant ativa = ValorConfig("ativa_log_auditoria");
    if (ativa.IsNull() || !ativa.IsNumeric() || ativa.AsFloat() != 0)
        return;
    // The block commits: inside the caller's open transaction it would commit the caller's work too.
    db::TQuery* q = Q_TituloPagar;
    db::TDatabase* base = q->Database();
    if (base && base->InTransaction()) {
        std::fprintf(stderr, "notasentrada: audit entry of %s not written: a transaction is open\n",
                     form.c_str());
    } else {
        // A failed entry is reported on the error stream and goes no further, so the caller's work
        // on the title is not interrupted.
        try {
            auto bloco = std::make_unique<db::TQuery>(nullptr);
            bloco->SetDatabaseName("Data_Base");
            bloco->SQL().SetText(TituloPagarSQL::RegistraLog());
            bloco->ParamByName("form").SetAsString(form);
            bloco->ParamByName("action").SetAsString(action);
            bloco->ParamByName("log").SetAsString(log);
            bloco->ExecSQL();
        } catch (const std::exception& e) {
            // Never the audit text itself: it names the title's values.
            std::fprintf(stderr, "notasentrada: audit entry of %s not written: %s\n", form.c_str(), e.what());
        }
    }
    // Emptied whether or not the entry was written, so the text of one title is not logged again
    // for another.
    log.clear();
}

// Describes the current row as it stands, so it must run before the change or deletion it
// documents. A deletion starts with the title's number; a change starts with its key and adds the
// place of payment. Null dates come out empty and null amounts as zero.
void TF_Titulo_Pagar::ComposeLog(bool exclusao) {
    db::TDataSet* ds = Q_TituloPagar;
    auto data = [ds](const char* c) {
        Variant v = Valor(ds, c);
        return v.IsNull() ? std::string() : rtl::DateToStr(v.AsFloat());
    };
    auto valor = [ds](const char* c) {
        return rtl::FormatFloat("###,###,##0.00", NumberOrZero(Valor(ds, c)));
    };
    Log_Durna =
        exclusao ? "Número: " + Texto(ds, "NUMERO_TITULO") : "Chave: " + Texto(ds, "SEQUENCIAL_TITULO_PAGAR");
    Log_Durna += "; Emissao: " + data("DATA_EMISSAO") + "; Vencimento: " + data("DATA_VENCIMENTO") +
                 "; Valor: " + valor("VALOR") + "; Baixa: " + data("DATA_BAIXA") +
                 "; Valor Pago: " + valor("VALOR_PAGO");
    if (!exclusao)
        Log_Durna += "; Local de cobrança: " + Texto(ds, "CODIGO_EMPRESA_LOCAL");
}

void TF_Titulo_Pagar::B_NovoClick(rtl::TObject*) {
    if (form_)
        form_->Open(Q_TituloPagar, true, true);
}

void TF_Titulo_Pagar::B_AlteraClick(rtl::TObject*) {
    if (!form_ || !Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    // Taken before the form opens, so the totals at the end belong to the title chosen here even
    // if the grid has moved since.
    const Variant chave = Valor(Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR");
    bool livre = NumberOrZero(Valor(Q_TituloPagar, "EXISTE_APROVACAO")) <= 0 &&
                 NumberOrZero(Valor(Q_TituloPagar, "EXISTE_VISTO")) <= 0;
    // An approved or seen title can still be changed if its company's ALTERA_TITULO_PAGAR is
    // non-zero. A company with no row there refuses, and the title is shown read-only.
    if (!livre) {
        Q_BloqueiaAlteracaoTitulo->Close();
        // FormCreate bound this query to the session's company; the title's own company is what
        // counts here.
        Q_BloqueiaAlteracaoTitulo->ParamByName("CODIGO_EMPRESA")
            .SetValue(Valor(Q_TituloPagar, "CODIGO_EMPRESA"));
        Q_BloqueiaAlteracaoTitulo->Open();
        livre = !Q_BloqueiaAlteracaoTitulo->IsEmpty() &&
                NumberOrZero(Q_BloqueiaAlteracaoTitulo->FieldByName("ALTERA_TITULO_PAGAR")->Value()) != 0;
    }
    if (livre) {
        // Composed before the form opens, so that the log text holds the values from before the
        // edit.
        ComposeLog(false);
        form_->Open(Q_TituloPagar, true, false);
    } else {
        form_->ShowReadOnly();
    }
    form_->ReopenTotals(chave);
}

void TF_Titulo_Pagar::B_ExcluiClick(rtl::TObject*) {
    if (!form_ || !Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    // The row's values have to be collected while the row still exists.
    ComposeLog(true);
    form_->Delete(Q_TituloPagar);
}

TituloPagarPesquisa TF_Titulo_Pagar::Pesquisa() const {
    TituloPagarPesquisa p;
    p.Campo = ComboBox1->ItemIndex;
    p.Operador = ComboBox2->ItemIndex;
    // Upper case is the fallback when neither of the other two buttons is checked.
    p.Caso = RB_Minusculas->Checked() ? TituloPagarPesquisa::Minusculas
             : RB_Identico->Checked() ? TituloPagarPesquisa::Identico
                                      : TituloPagarPesquisa::Maiusculas;
    p.Texto = Word_Search->Text;
    return p;
}

static int EmpresaDoCombo(vcl::TDBLookupComboBox* combo) {
    Variant v = combo->KeyValue();
    // No choice in the combo gives 0, which the before-open handler reads as no company filter.
    return v.IsNull() ? 0 : static_cast<int>(v.AsInteger(0));
}

void TF_Titulo_Pagar::Pesquisa_Abre(int retornoPagfor) {
    Q_TituloPagar->ParamByName("EMPRESA").SetAsFloat(EmpresaDoCombo(Combo_Empresa));
    Q_TituloPagar->ParamByName("USUARIO").SetAsString(UsuarioBanco());
    // Key 0 sends the before-open handler down the status path. These parameters must be set
    // before Open, since that handler reads them to choose the blocks.
    Q_TituloPagar->ParamByName("CHAVE").SetAsFloat(0);
    Q_TituloPagar->ParamByName("ABERTO").SetAsString(CheckBox1->Checked() ? "S" : "N");
    Q_TituloPagar->ParamByName("LIQUIDADO").SetAsString(CheckBox2->Checked() ? "S" : "N");
    Q_TituloPagar->ParamByName("VENCIDO").SetAsString(CheckBox3->Checked() ? "S" : "N");
    Q_TituloPagar->ParamByName("RETORNO_PAGFOR").SetAsFloat(retornoPagfor);
    // The grid reads the rows once, after the formats of the after-open handler.
    ControlesSuspensos suspensos(Q_TituloPagar);
    Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::B_PesquisaClick(rtl::TObject*) {
    vcl::TCursorGuard busy;
    Q_TituloPagar->Close();
    // The text of the previous search may hold LIKE where its "=" was, leaving nothing for the new
    // operator to replace; the saved text has the "=" back.
    Q_TituloPagar->SQL().SetText(sql_titulo_pagar);
    Pesquisa_Abre(CheckBox4->Checked() ? 1 : 0);
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(rtl::TObject*) {
    vcl::TCursorGuard busy;
    Q_TituloPagar->Close();
    // Reuses the bank-return flag of the last search, not the present state of CheckBox4.
    Pesquisa_Abre(static_cast<int>(NumberOrZero(Q_TituloPagar->ParamByName("RETORNO_PAGFOR").Value())));
}

void TF_Titulo_Pagar::FormShow(rtl::TObject* Sender) {
    Q_Empresa->Close();
    Q_Empresa->Open();
    Combo_Empresa->SetKeyValue(0);
    ComboBox1->ItemIndex = 0;
    // Setting ItemIndex from code does not fire the change event, so the operator list is filled
    // by a direct call. It has to come before the search, which reads the operator combo.
    ComboBox1Change(ComboBox1);
    B_PesquisaClick(B_Pesquisa);
    B_Recibo->Visible = IgualA1(ValorConfig("Recibo_Titulo_Pagar"));
    titulo = false;
    utiliza_devolucao = 0;
    v_CadastroContrato = false;
    v_origem = "T";
    // The base show opens the main table, which the search left open.
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::FormKeyDown(rtl::TObject*, vcl::WORD& Key, vcl::TShiftState) {
    if (Key == vcl::VK_F9)
        B_PesquisaClick(B_Pesquisa);
}

void TF_Titulo_Pagar::ComboBox1Change(rtl::TObject*) {
    const int campo = ComboBox1->ItemIndex;
    // The same fields as in CampoDeValor. The entries of these lists must follow the order of the
    // operator tables, because the chosen index is looked up there.
    ComboBox2->Items->SetCommaText(campo == 1 || (campo >= 6 && campo <= 9) ? kListaOperadoresValor
                                                                            : kListaOperadoresTexto);
    ComboBox2->ItemIndex = 0;
}

void TF_Titulo_Pagar::CheckBox4Click(rtl::TObject*) {
    // Clearing the box leaves the other three as they are.
    if (!CheckBox4->Checked())
        return;
    CheckBox1->Checked = true;
    CheckBox3->Checked = true;
    CheckBox2->Checked = false;
}

void TF_Titulo_Pagar::CheckBox2Click(rtl::TObject*) {
    CheckBox4->Checked = false;
}

// Open and late red, open blue, settled as drawn; the selected cell of the focused grid white. The
// "PagFor" column shows whether the title awaits the bank's return.
void TF_Titulo_Pagar::DBGrid1DrawColumnCell(rtl::TObject*, const vcl::TRect& Rect, int, vcl::TColumn* Column,
                                            vcl::TGridDrawState State) {
    db::TDataSet* ds = Q_TituloPagar;
    // Drawn before the colour rules, because those return early for the selected cell and for
    // settled titles.
    if (Column && rtl::SameText(Column->FieldName(), "RETORNO"))
        DBGrid1->Canvas->Draw(Rect.Left + 14, Rect.Top + 2,
                              PagForGlyph(NumberOrZero(Valor(ds, "RETORNO")) != 0));
    if (State.Contains(vcl::gdSelected) && DBGrid1->Focused()) {
        DBGrid1->Canvas->Font->Color = vcl::clWhite;
        return;
    }
    if (!ds->FieldByName("DATA_BAIXA")->IsNull())
        return;
    Variant vencimento = Valor(ds, "DATA_VENCIMENTO");
    // Whole days are compared: a title due today is still blue and turns red tomorrow.
    const bool vencido = !vencimento.IsNull() && std::floor(vencimento.AsFloat()) < std::floor(rtl::Date());
    DBGrid1->Canvas->Font->Color = vencido ? vcl::clRed : vcl::clBlue;
}

void TF_Titulo_Pagar::AbreParaNovoTitulo() {
    // Keys come from the sequence, which starts at 1: -1 is no title's.
    Q_TituloPagar->Close();
    Word_Search->Text = "";
    // A non-zero key makes the before-open handler use the key block, so the query opens with no
    // rows, ready for an insert.
    Q_TituloPagar->ParamByName("CHAVE").SetAsFloat(-1);
    Q_TituloPagar->ParamByName("EMPRESA").SetAsFloat(0);
    Q_TituloPagar->ParamByName("USUARIO").SetAsString(UsuarioBanco());
    Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::AbreTitulo(const Variant& chave) {
    Q_TituloPagar->Close();
    // Text left in the search box would add its own block to the key's and could hide the title.
    Word_Search->Text = "";
    Q_TituloPagar->ParamByName("CHAVE").SetValue(chave);
    Q_TituloPagar->ParamByName("EMPRESA").SetAsFloat(0);
    Q_TituloPagar->ParamByName("USUARIO").SetAsString(UsuarioBanco());
    // With a real key these letters do not choose a block; "SSS" matches none of the status
    // branches either.
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar->ParamByName(p).SetAsString("S");
    Q_TituloPagar->Open();
}

// ---- the listing of the rows shown

void TF_Titulo_Pagar::B_PrintClick(rtl::TObject* Sender) {
    IListagemTitulos& listagem = Listagem(*ppRelatorio);
    // The heading is taken from the panel as it is now, so boxes changed since the last search
    // show up in it.
    listagem.SetCabecalho({.Abertos = CheckBox1->Checked(),
                           .Liquidados = CheckBox2->Checked(),
                           .Vencidos = CheckBox3->Checked(),
                           .PagFor = CheckBox4->Checked(),
                           .Empresa = Combo_Empresa->Text()});
    // A call from another sender refreshes the heading and stops before the preview.
    if (Sender != B_Print)
        return;
    Q_TituloPagar->DisableControls();
    // Declared before the preview, so the grid comes back to life even if the preview throws.
    rtl::ScopeExit retoma([this] { Q_TituloPagar->EnableControls(); });
    vcl::TFormRef<TF_Preview> preview = vcl::MakeForm<TF_Preview>(this);
    preview->Execute(&listagem.Relatorio());
}

// ---- cheque requests

// The keys are bound, never written into the text, and a title counts as asked for only once its request
// has been printed.
void TF_Titulo_Pagar::b_solicitacaoClick(rtl::TObject*) {
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    // Cancelling the printer dialog ends the request with nothing printed or marked.
    if (!PrintDialog1->Execute())
        return;
    std::vector<Variant> chaves;
    {
        Q_TituloPagar->DisableControls();
        rtl::ScopeExit volta([this] { Q_TituloPagar->EnableControls(); });
        // Visits the rows in grid order and keeps the selected ones, so the keys are collected in
        // the order shown.
        for (Q_TituloPagar->First(); !Q_TituloPagar->Eof(); Q_TituloPagar->Next())
            if (DBGrid1->SelectedRows.CurrentRowSelected())
                chaves.push_back(Q_TituloPagar->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    }
    Q_TituloPagar->First();
    if (chaves.empty())
        return;
    ImprimeSolicitacaoCheque(chaves, PrintDialog1->PrinterName);
    // Built for the same number of keys as the report: two titles need chave0 and chave1.
    auto marca = NewQuery({MarcaPedidoChequeSQL(chaves.size())});
    for (size_t i = 0; i < chaves.size(); ++i)
        marca->ParamByName("chave" + std::to_string(i)).SetValue(chaves[i]);
    // Commit comes last, so a failing update leaves by the exception without being committed.
    db::TransactionGuard tx(marca->CheckConnection());
    marca->ExecSQL();
    tx.Commit();
}

// ---- the receipts: the selected titles go to the selection table under key 0, the layout comes from the
// setting, and the payment-date dialog asks for the day where the layout prints one day's payments.

void TF_Titulo_Pagar::FormDestroy(rtl::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    // The counterpart of CriaDialogoRecibo in FormCreate.
    LiberaDialogoRecibo(this);
}

// The selection of key 0 is read by the database's concatenations while the receipt is prepared; it is
// removed afterwards, whatever the outcome, so that no later statement of the session reads it.
void TF_Titulo_Pagar::B_ReciboClick(rtl::TObject*) {
    db::TQuery* q = Q_TituloPagar;
    if (!q->Active() || q->IsEmpty())
        return;
    // The current row must itself be selected, because its company, key and number are what the
    // print call receives.
    if (DBGrid1->SelectedRows.Count() == 0 || !DBGrid1->SelectedRows.CurrentRowSelected()) {
        vcl::Application->MessageBox(TextosRecibo::kSelecione, Caption().c_str(),
                                     vcl::MB_OK | vcl::MB_ICONINFORMATION);
        DBGrid1->SetFocus();
        return;
    }
    rtl::ScopeExit limpa([] { LimpaClausulaIn(0); });
    // Clears what an earlier run may have left under key 0 before the new selection goes in.
    LimpaClausulaIn(0);
    {
        // The loop moves the query from row to row. The bookmark brings it back when this block
        // ends, before the print call reads the current row.
        const db::TBookmark atual = q->GetBookmark();
        q->DisableControls();
        rtl::ScopeExit volta([q, &atual] {
            // The position is restored while the controls are still off, so the grid does not
            // follow the moves.
            q->GotoBookmark(atual);
            q->EnableControls();
        });
        for (int i = 0; i < DBGrid1->SelectedRows.Count(); ++i) {
            q->GotoBookmark(DBGrid1->SelectedRows.Items(i));
            InsereClausulaIn(0, q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        }
    }
    DialogoRecibo().ImprimeRecibos(q->FieldByName("CODIGO_EMPRESA")->Value(),
                                   q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                                   q->FieldByName("NUMERO_TITULO")->AsString(), Caption(), this);
}
