/*
 * Fills a stored model with query results and shows or prints it, as a report or as office
 * documents. A new code in edtDocumento builds the inputs for the model's parameters; executa then
 * reads the model and branches on its TIPO. Both branches release old queries, create new ones,
 * bind the inputs and load the template, in that order. Queries are found again by name: RBqry_ on
 * this form, RBpp_ on CurrentReport. The calls without a screen take the same path with the
 * caller's values. Queries are released when executa ends, while office documents stay until
 * fechaOffice.
 */
#include "edoc/aux/U_ImprimeDocumento.h"

#include "edoc/aux/ImprimeDocumentoSQL.h"
#include "edoc/aux/MotorModeloDocumento.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "frame/U_Preview.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/ToolEdit.h"

using namespace vcl;
namespace IDS = ImprimeDocumentoSQL;
namespace TM = TextosModeloDocumento;

TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

// Case and outer spaces do not count when the input control is chosen: " data " becomes "DATA".
std::string TipoMaiusculoModelo(const std::string& tipo) {
    return rtl::AnsiUpperCase(rtl::Trim(tipo));
}

// The stored type of a parameter, as the bound parameter takes it (compared exactly).
db::TFieldType TipoDoParametroModelo(const std::string& tipo) {
    if (tipo == "Caracter")
        return db::ftString;
    if (tipo == "Numérico")
        return db::ftFloat;
    if (tipo == "Data")
        return db::ftDateTime;
    // Other types, such as a list of values, keep no fixed type on the bound parameter.
    return db::ftUnknown;
}

// A lookup's first column as a quoted identifier; a name holding a quote is refused, never written.
std::string ColunaCitadaModelo(const std::string& nome) {
    // An empty name comes from a lookup without columns and is refused as well.
    if (nome.empty() || nome.find('"') != std::string::npos)
        throw rtl::Exception(TM::kProblemasModelo);
    return "\"" + nome + "\"";
}

} // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(rtl::TComponent* AOwner) : TF_Print_Form5(AOwner) {
    ReadFormResource(*this, TF_ImprimeDocumento_Components::kResourceName,
                     TF_ImprimeDocumento_Components::Fields());
    using F = TF_ImprimeDocumento;
    BindHandlers(*this, {
                            {"btnDocumento", &TSpeedButton::OnClick, &F::btnDocumentoClick},
                            {"edtDocumento", &TEdit::OnExit, &F::edtDocumentoExit},
                            {"edtDocumento", &TEdit::OnKeyDown, &F::edtDocumentoKeyDown},
                            {"edtDocumento", &TEdit::OnChange, &F::edtDocumentoChange},
                            {"edtDocumento", &TEdit::OnEnter, &F::edtDocumentoEnter},
                            {"gbParametros", &TGroupBox::OnEnter, &F::gbParametrosEnter},
                            {&F::OnClose, &F::FormClose},
                        });
    qryParametros->SQL().SetText(IDS::Parametros);
    Q_Reports->SQL().SetText(IDS::Reports);
}

void TF_ImprimeDocumento::FormCreate(rtl::TObject* Sender) {
    TF_Print_Form5::FormCreate(Sender);
    // The office copies live in the module's private folder, never in a shared temporary one.
    DiretorioTemp = PastaPrivadaTemporaria();
}

// Text that is no whole number gives 0: " 12 " becomes 12 and "12a" becomes 0. The id is a double
// because the queries bind it with SetAsFloat.
double TF_ImprimeDocumento::idDoCampo() const {
    int64_t id = 0;
    return rtl::TryStrToInt(rtl::Trim(edtDocumento->Text()), id) ? static_cast<double>(id) : 0;
}

void TF_ImprimeDocumento::btnDocumentoClick(rtl::TObject*) {
    edtDocumento->SetFocus();
    TFormRef<TF_PesquisaGlobal5> pesquisa = MakeForm<TF_PesquisaGlobal5>(Application);
    const rtl::Variant codigo = pesquisa->Open(IDS::ModelosUsuario, 1, 1, 2, pgWordSearch, "");
    if (rtl::VarIsNull(codigo))
        return;
    edtDocumento->Text = codigo.AsString();
    // Setting the text by code is no exit from the field, so the handler is called here to load
    // the chosen model.
    edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    // Loads the model at once. The real exit that follows finds the text equal to AntigoDocumento
    // and does nothing.
    if (Key == VK_TAB || Key == VK_RETURN)
        edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoChange(rtl::TObject*) {
    NovoDocumento = edtDocumento->Text();
}

void TF_ImprimeDocumento::edtDocumentoEnter(rtl::TObject*) {
    NovoDocumento.clear();
}

void TF_ImprimeDocumento::gbParametrosEnter(rtl::TObject*) {
    SelectNext(gbParametros, true, true);
}

void TF_ImprimeDocumento::edtDocumentoExit(rtl::TObject*) {
    NovoDocumento = edtDocumento->Text();
    // Leaving the field unchanged keeps the inputs, and with them the values already typed.
    if (NovoDocumento == AntigoDocumento)
        return;
    // The open queries carry the names of the previous model's queries, so they are released under
    // the previous id, before AntigoDocumento is overwritten.
    int64_t anterior = 0;
    liberaConsultas(rtl::TryStrToInt(rtl::Trim(AntigoDocumento), anterior) ? static_cast<double>(anterior)
                                                                           : 0);
    fechaOffice();
    // Stored before the lookup, so a code that is not found warns once and leaving the field again
    // with the same text stays quiet.
    AntigoDocumento = NovoDocumento;
    limpaParametros();
    const std::string codigo = rtl::Trim(NovoDocumento);
    if (codigo.empty())
        return;
    const rtl::Variant descricao = BuscaValor(IDS::TabelasModelo, "MODELO.DESCRICAO",
                                              "MODELO.ID_MODELO_DOCUMENTO", IDS::CondicaoModelo, codigo);
    if (rtl::VarIsNull(descricao)) {
        MessageDlg(TM::kNaoLocalizado, mtWarning, {mbOK});
        // Raises the silent exception: no message follows, and in semTela it stops the run before
        // executa.
        rtl::Abort();
    }
    lblDocumento->Caption = descricao.AsString();
    montaParametros(idDoCampo());
}

// The parameter controls are owned by the panel, so destroying its components removes them all.
// The two heights are the starting sizes from which montaParametros grows again.
void TF_ImprimeDocumento::limpaParametros() {
    gbParametros->DestroyComponents();
    gbParametros->Height = 25;
    Height = 145;
}

// Copies a template control from the form resource into the panel, under a new name and shifted by
// x and y. The panel owns the copy, so campoParametro can find it by name and limpaParametros can
// free it.
template <class T>
T* TF_ImprimeDocumento::novoControle(const char* modelo, const std::string& nome, int x, int y) {
    return &CopyResourceObjectAs<T>(
        *gbParametros, *gbParametros, TF_ImprimeDocumento_Components::kResourceName, modelo,
        {.Rename = [&nome](const std::string&) { return nome; }, .OffsetLeft = x, .OffsetTop = y});
}

// Builds one row for each parameter: a label, an input chosen by type and, where asked for, a
// lookup button with a description. The input bears the parameter's own name, which is how the
// values are later matched to the query parameters.
void TF_ImprimeDocumento::montaParametros(double id) {
    qryParametros->Close();
    qryParametros->ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(id);
    qryParametros->Open();
    // The panel grows with each row, the form only while it stays 70 below the screen height. On a
    // screen 768 high, starting from 145, the form takes 22 rows of 25 and stops at 695, since 720
    // would pass 698.
    const auto cresce = [this](int n) {
        gbParametros->Height = gbParametros->Height() + n;
        if (Screen->Height - 70 >= Height() + n)
            Height = Height() + n;
    };
    int y = 0;
    for (; !qryParametros->Eof(); qryParametros->Next()) {
        const std::string nome = qryParametros->FieldByName("NOME")->AsString();
        const std::string tipo = TipoMaiusculoModelo(qryParametros->FieldByName("TIPO")->AsString());
        const int ordem = static_cast<int>(qryParametros->FieldByName("ORDEM")->Value().AsInteger(0));
        const int tamanho = static_cast<int>(qryParametros->FieldByName("TAMANHO")->Value().AsInteger(100));
        cresce(25);
        y += 25;
        // The row's controls are copies of the resource's template row, at the row's place.
        novoControle<TLabel>("lblParametro", "lbl" + nome, 0, y)->Caption =
            qryParametros->FieldByName("LABEL")->AsString();
        // Tracks the right edge of the input, to place the button beside it. A width of 100 gives
        // 104 + 100 + 2 = 206; a type with no input leaves the button at 106.
        int x = 104;
        TControl* campo = nullptr;
        if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
            auto* e = novoControle<TEdit>("edtParametro", nome, 0, y);
            e->Text = qryParametros->FieldByName("VALOR_DEFAULT")->AsString();
            campo = e;
        } else if (tipo == "DATA") {
            auto* d = novoControle<TDateEdit>("dtParametro", nome, 0, y);
            // A date starts at today; its stored default is not read here.
            d->Date = rtl::Date();
            campo = d;
        } else if (tipo == "LISTA DE VALORES") {
            auto* m = novoControle<TMemo>("mmParametro", nome, 0, y);
            m->OnKeyDown = [this](rtl::TObject* s, WORD& k, TShiftState sh) {
                listaValoresKeyDown(s, k, sh);
            };
            campo = m;
            // A list field is taller than one row, so the next parameter starts a further 25 down.
            y += 25;
            cresce(28);
        }
        if (campo) {
            campo->Width = tamanho;
            // For a list field this is also the key under which GravaListasModelo stores its
            // lines.
            campo->Tag = ordem;
            x += tamanho;
        }
        if (qryParametros->FieldByName("PESQUISA_DESCRICAO")->Value().AsInteger(0) != 1)
            continue;
        x += 2;
        auto* botao = novoControle<TSpeedButton>("psqParametro", "psq" + nome, x, y);
        botao->Tag = ordem;
        // A list gathers many values, so its button adds lines and there is no single description
        // to show. The test also fails for a null campo, which then gets the ordinary button.
        if (dynamic_cast<TMemo*>(campo)) {
            botao->OnClick = [this](rtl::TObject* s) { pesquisaListaValoresClick(s); };
            continue;
        }
        novoControle<TLabel>("lblPsqParametro", "lblPsq" + nome, x, y)->Tag = ordem;
        botao->OnClick = [this](rtl::TObject* s) { pesquisaDescricaoClick(s); };
        if (auto* e = dynamic_cast<TEdit*>(campo)) {
            // The description follows what is typed: leaving the field looks it up, and F3 opens
            // the same lookup as the button.
            e->OnExit = [this](rtl::TObject* s) { campoPesquisaExit(s); };
            e->OnKeyDown = [this](rtl::TObject* s, WORD& k, TShiftState sh) {
                campoPesquisaKeyDown(s, k, sh);
            };
        }
    }
}

// Null when the panel has no input of that name, as for a query parameter the person is not asked
// about; callers test for it.
TControl* TF_ImprimeDocumento::campoParametro(const std::string& nome) const {
    return dynamic_cast<TControl*>(gbParametros->FindComponent(nome));
}

// Empty when the parameter has no stored lookup statement; callers take that as nothing to search.
std::string TF_ImprimeDocumento::comandoPesquisa(double id, const std::string& nome) {
    auto q = NewQuery({IDS::ComandoPesquisa});
    q->ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(id);
    q->ParamByName("NOME").SetAsString(nome);
    return rtl::VarIsNull(PrimeiroValor(*q)) ? std::string() : PrimeiroValor(*q).AsString();
}

void TF_ImprimeDocumento::pesquisaDescricaoClick(rtl::TObject* Sender) {
    // Positions count from 1, so this drops the three letters of "psq": "psqCLIENTE" gives
    // "CLIENTE", the name of the input.
    const std::string nome = rtl::Copy(dynamic_cast<rtl::TComponent*>(Sender)->Name(), 4, 255);
    auto* campo = dynamic_cast<TEdit*>(campoParametro(nome));
    const std::string sql = comandoPesquisa(idDoCampo(), nome);
    if (!sql.empty()) {
        TFormRef<TF_PesquisaGlobal5> pesquisa = MakeForm<TF_PesquisaGlobal5>(Application);
        const rtl::Variant valor = pesquisa->Open(sql, 1, 1, 2, pgWordSearch, "");
        if (!rtl::VarIsNull(valor) && campo) {
            campo->Text = valor.AsString();
            // Text set by code triggers no exit, so the description is refreshed here.
            campoPesquisaExit(campo);
        }
    }
    // Focus goes back to the field even when the search was cancelled or there was none.
    if (campo && campo->CanFocus())
        campo->SetFocus();
}

void TF_ImprimeDocumento::campoPesquisaExit(rtl::TObject* Sender) {
    auto* campo = dynamic_cast<TEdit*>(Sender);
    auto* descricao = dynamic_cast<TLabel*>(gbParametros->FindComponent("lblPsq" + campo->Name()));
    if (!descricao)
        return;
    // A blank field clears the old description without touching the database.
    if (campo->Text().empty()) {
        descricao->Caption = "";
        return;
    }
    const std::string sql = comandoPesquisa(idDoCampo(), campo->Name());
    if (sql.empty())
        return;
    // The lookup runs twice. The first run only tells the name of its first column; the second
    // wraps the statement and filters that column by the typed value.
    auto q = NewQuery({sql});
    q->Open();
    const std::string coluna = q->Fields().Count() > 0 ? q->Fields()[0]->FieldName() : std::string();
    q->Close();
    // The typed text is a bound value; the column is the lookup's own, checked before it is quoted.
    q->SQL().SetText(IDS::PesquisaPorValor(sql, ColunaCitadaModelo(coluna)));
    q->ParamByName("VALOR").SetAsString(campo->Text());
    q->Open();
    // The second column is the description. An unknown code, or a lookup with one column, leaves
    // the label blank.
    descricao->Caption = q->IsEmpty() || q->Fields().Count() < 2 ? std::string() : q->Fields()[1]->AsString();
}

void TF_ImprimeDocumento::campoPesquisaKeyDown(rtl::TObject* Sender, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    // Passes the key on to the button named after the field; a field without a button ignores it.
    if (auto* b = dynamic_cast<TSpeedButton*>(
            gbParametros->FindComponent("psq" + dynamic_cast<rtl::TComponent*>(Sender)->Name())))
        b->Click();
}

void TF_ImprimeDocumento::listaValoresKeyDown(rtl::TObject* Sender, WORD& Key, TShiftState Shift) {
    campoPesquisaKeyDown(Sender, Key, Shift);
}

// Every list field of the panel under its key of the selection table, one row per line.
static void GravaListasModelo(TGroupBox& painel) {
    for (rtl::TComponent* c : painel.Components())
        if (auto* lista = dynamic_cast<TMemo*>(c)) {
            // Cleared before it is filled, so lines deleted from the field do not linger and a
            // second run adds no duplicates. Lists therefore need distinct ORDEM values: with a
            // shared one, the later list would clear the earlier.
            LimpaClausulaIn(static_cast<int>(lista->Tag));
            for (int i = 0; i < lista->Lines->Count(); ++i)
                InsereClausulaIn(static_cast<int>(lista->Tag), rtl::Variant(std::string((*lista->Lines)[i])));
        }
}

// Searches for one value and appends it as a new line of the list, so repeated clicks gather
// several.
void TF_ImprimeDocumento::pesquisaListaValoresClick(rtl::TObject* Sender) {
    const std::string nome = rtl::Copy(dynamic_cast<rtl::TComponent*>(Sender)->Name(), 4, 255);
    auto* lista = dynamic_cast<TMemo*>(campoParametro(nome));
    const std::string sql = comandoPesquisa(idDoCampo(), nome);
    if (sql.empty() || !lista)
        return;
    // The other fields' values are bound by name into the lookup, as they stand now.
    TValoresNomeados valores;
    // Never opened: giving it the statement is enough to learn the parameter names the lookup
    // uses.
    db::TQuery analise(nullptr);
    analise.SQL().SetText(sql);
    // Inputs are matched by name. A list field contributes its first line only, and a parameter
    // without an input is left out.
    for (const auto& p : analise.Params()) {
        TControl* campo = campoParametro(p->Name());
        if (auto* e = dynamic_cast<TEdit*>(campo))
            valores.push_back({p->Name(), rtl::Variant(e->Text())});
        else if (auto* m = dynamic_cast<TMemo*>(campo))
            valores.push_back(
                {p->Name(), rtl::Variant(m->Lines->Count() > 0 ? (*m->Lines)[0] : std::string())});
        else if (auto* d = dynamic_cast<TDateEdit*>(campo))
            valores.push_back({p->Name(), rtl::Variant::DateTime(d->Date())});
    }
    // Written before the search opens, so that a lookup which filters by the selection table sees
    // the lists as they are on screen.
    GravaListasModelo(*gbParametros);
    TFormRef<TF_PesquisaGlobal5> pesquisa = MakeForm<TF_PesquisaGlobal5>(Application);
    const rtl::Variant valor = pesquisa->Open(sql, 1, 2, 3, pgWordSearch, "", valores);
    if (!rtl::VarIsNull(valor))
        lista->Lines->Add(valor.AsString());
    if (lista->CanFocus())
        lista->SetFocus();
}

// The prefixes and owners here must agree with criaConsultas and liberaConsultas. Null means no
// such query exists, and callers skip it.
db::TQuery* TF_ImprimeDocumento::consulta(const std::string& tipo, const std::string& nome) const {
    if (tipo == "R")
        return CurrentReport ? dynamic_cast<db::TQuery*>(CurrentReport->FindComponent("RBpp_" + nome))
                             : nullptr;
    return dynamic_cast<db::TQuery*>(FindComponent("RBqry_" + nome));
}

// Creates the model's queries, each with its parameters typed and given their defaults. Callers
// run liberaConsultas first, because the component names are fixed and an owner cannot hold two of
// the same name.
void TF_ImprimeDocumento::criaConsultas(const std::string& tipo, double id) {
    auto parametros = NewQuery({IDS::TodosParametros});
    parametros->ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(id);
    parametros->Open();
    for (const TConsultaModelo& c : ConsultasDoModelo(id)) {
        // A report model's query is the pipeline its template names, owned by the report.
        db::TQuery* q = tipo == "R" && CurrentReport
                            ? NewComponent<db::TQuery>(CurrentReport, "RBpp_" + c.nome)
                            : NewComponent<db::TQuery>(this, "RBqry_" + c.nome);
        q->SetDatabaseName("DATA_BASE");
        q->SQL().SetText(c.comando);
        // One open result serves all the queries, so it goes back to the first row for each of
        // them.
        for (parametros->First(); !parametros->Eof(); parametros->Next()) {
            try {
                db::TParam* p = q->Params().FindParam(parametros->FieldByName("NOME")->AsString());
                if (!p)
                    continue;
                p->SetDataType(TipoDoParametroModelo(parametros->FieldByName("TIPO")->AsString()));
                // An internal parameter gets its type but not the stored default.
                if (parametros->FieldByName("PARAMETRO_INTERNO")->Value().AsInteger(0) == 0)
                    p->SetValue(parametros->FieldByName("VALOR_DEFAULT")->Value());
            } catch (const rtl::Exception&) {
                // a parameter row that cannot be typed leaves the parameter as it is
            }
        }
        // Owned by this form even for a report's query, which is why liberaConsultas looks for
        // RBds_ here and not in the report.
        auto* ds = NewComponent<db::TDataSource>(this, "RBds_" + c.nome);
        ds->SetDataSet(q);
    }
}

// Puts what the inputs hold into the queries criaConsultas made; a parameter without an input
// keeps its default.
void TF_ImprimeDocumento::atribuiParametros(const std::string& tipo, double id) {
    for (const TConsultaModelo& c : ConsultasDoModelo(id)) {
        db::TQuery* q = consulta(tipo, c.nome);
        if (!q)
            continue;
        // Closed first, so that the next opening runs with the new values.
        q->Close();
        // Values the person typed are bound as parameters, never written into the statement.
        for (const auto& p : q->Params()) {
            TControl* campo = campoParametro(p->Name());
            // A date input is bound as a date only when the parameter is typed as one. The memo is
            // tested before TCustomEdit because it is a custom edit too.
            if (auto* d = dynamic_cast<TDateEdit*>(campo); d && p->DataType() == db::ftDateTime)
                p->SetAsDateTime(d->Date());
            else if (auto* m = dynamic_cast<TMemo*>(campo))
                p->SetValue(rtl::Variant(m->Lines->Text()));
            else if (auto* e = dynamic_cast<TCustomEdit*>(campo))
                p->SetValue(rtl::Variant(e->Text()));
        }
    }
    // Done once for the whole panel, before the queries are opened, so statements that read the
    // selection table find these lists.
    GravaListasModelo(*gbParametros);
}

// Frees by name the queries and data sources of one model. The report's queries belong to
// CurrentReport, so they are sought there, if a report exists.
void TF_ImprimeDocumento::liberaConsultas(double id) {
    LiberaConsultasModelo(*this, id, {"RBqry_", "RBds_"});
    if (CurrentReport)
        LiberaConsultasModelo(*CurrentReport, id, {"RBpp_"});
}

std::string TF_ImprimeDocumento::detectaSoftware() {
    // Without an open model row there is no template to examine, and callers stop on this value.
    if (!Q_Reports->Active() || Q_Reports->IsEmpty())
        return "NENHUM";
    return SoftwareDoModelo(Q_Reports->FieldByName("MODELO")->AsString());
}

void TF_ImprimeDocumento::fechaOffice() {
    office_.Fecha();
}

void TF_ImprimeDocumento::preencheDocumento(double id) {
    const std::vector<std::string> principais = ConsultasPrincipaisDoModelo(id);
    // Counts across all main queries, as each row fills a document of its own: queries with 2 and
    // 3 rows fill documents 0 to 4.
    int contador = -1;
    for (const std::string& nome : principais) {
        db::TQuery* q = consulta("D", nome);
        if (!q)
            continue;
        if (!q->Active())
            q->Open();
        for (q->First(); !q->Eof(); q->Next())
            PreencheDocumentoOffice(office_.Abre(++contador), *q);
    }
    // A model without main queries still opens one document, unfilled. One whose main queries
    // return no rows opens none.
    if (principais.empty())
        office_.Abre(0);
}

// Makes the filled documents and answers whether it succeeded. Earlier documents are closed first,
// and the template is written before preencheDocumento opens documents from it.
bool TF_ImprimeDocumento::geraDocumento(const std::string& software, double id) {
    fechaOffice();
    try {
        liberaConsultas(id);
        criaConsultas("D", id);
        atribuiParametros("D", id);
        office_.GravaModelo(Q_Reports->FieldByName("NOME_ARQUIVO")->AsString(),
                            Q_Reports->FieldByName("MODELO")->AsString());
        preencheDocumento(id);
        return true;
    } catch (const rtl::EAbort&) {
        // A silent abort passes through, so that it does not turn into the warning about the model
        // below.
        throw;
    } catch (const std::exception&) {
        Application->MessageBox(software == "WORD" ? TM::kModeloWord : TM::kModeloOpenOffice,
                                TM::kAdvertencia, MB_ICONWARNING);
        return false;
    }
}

void TF_ImprimeDocumento::visualizaDocumentoOffice(rtl::TObject*, double id) {
    const std::string software = detectaSoftware();
    if (software == "NENHUM") {
        Application->MessageBox(TM::kNenhumSoftware, TM::kAdvertencia, MB_ICONERROR);
        return;
    }
    // The documents stay open to be read. The next run, a change of model or closing the form
    // closes them.
    if (geraDocumento(software, id))
        office_.Mostra();
    Application->MessageBox(TM::kConcluido, TM::kAviso, MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::imprimeDocumento(const std::string& software, double id) {
    // The order matters: the print dialog appears only once there is a document to print, and
    // cancelling it prints nothing.
    if (!geraDocumento(software, id) || office_.Quantidade() == 0 || !PrintDialog1->Execute())
        return;
    // Word prints the dialog's copies; OpenOffice at least one.
    const int copias = std::max(1, PrintDialog1->Copies);
    for (int i = 0; i < office_.Quantidade(); ++i) {
        // With OpenOffice a document that fails is passed over and the next one is still tried.
        try {
            office_.Imprime(i, PrintDialog1->PrinterName, copias);
        } catch (const rtl::Exception&) {
            if (software == "WORD")
                break; // the rest of a Word run ends
        }
    }
    Application->MessageBox(TM::kConcluido, TM::kAviso, MB_ICONINFORMATION);
}

void TF_ImprimeDocumento::imprimeDocumentoOffice(rtl::TObject*, double id) {
    const std::string software = detectaSoftware();
    if (software == "NENHUM")
        Application->MessageBox(TM::kNenhumSoftware, TM::kAdvertencia, MB_ICONERROR);
    else
        imprimeDocumento(software, id);
    // Printed documents are not kept, unlike those shown by visualizaDocumentoOffice.
    fechaOffice();
}

void TF_ImprimeDocumento::preparaRelatorio(double id) {
    // Comes before the report is replaced, because the old RBpp_ queries are looked up in
    // CurrentReport.
    liberaConsultas(id);
    NovoRelatorioModelo(*this, CurrentReport);
    criaConsultas("R", id);
    atribuiParametros("R", id);
    // The template names its queries, so they must already exist in the new report. The pipelines
    // open last, with the parameters bound.
    CarregarModeloNota(*CurrentReport, Q_Reports->FieldByName("MODELO")->AsString(),
                       Q_Reports->FieldByName("DESCRICAO")->AsString());
    AbrePipelinesModelo(*CurrentReport);
}

void TF_ImprimeDocumento::visualizaRelatorio(double id) {
    preparaRelatorio(id);
    CurrentReport->DeviceType = "Screen";
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    // executa releases the report's queries on its return, so a preview that outlived this call
    // would lose its data.
    preview->Execute(CurrentReport);
}

void TF_ImprimeDocumento::imprimeRelatorio(double id) {
    preparaRelatorio(id);
    CurrentReport->DeviceType = "Printer";
    CurrentReport->Print();
}

void TF_ImprimeDocumento::executa(bool imprimir, rtl::TObject* Sender) {
    if (rtl::Trim(edtDocumento->Text()).empty()) {
        Application->MessageBox(TM::kInformeModelo, TM::kAdvertencia, MB_ICONWARNING);
        return;
    }
    const double id = idDoCampo();
    // Set up before any query is created, so the release happens on each return and on an
    // exception. The id is captured by value, so a later change of the field does not alter what
    // is released.
    rtl::ScopeExit libera([this, id] { liberaConsultas(id); });
    try {
        Q_Reports->Close();
        Q_Reports->ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(id);
        Q_Reports->Open();
        // Raised inside its own try block, so a missing model and a failed read end in the same
        // message.
        if (Q_Reports->IsEmpty())
            throw rtl::Exception(TM::kProblemasModelo);
    } catch (const rtl::Exception&) {
        // A model that cannot be read ends the run here: there is nothing to fill.
        Application->MessageBox(TM::kProblemasModelo, TM::kAdvertencia, MB_ICONERROR);
        return;
    }
    // "R" marks a report; any other TIPO is handled as an office document.
    const bool relatorio = Q_Reports->FieldByName("TIPO")->AsString() == "R";
    if (imprimir)
        relatorio ? imprimeRelatorio(id) : imprimeDocumentoOffice(Sender, id);
    else
        relatorio ? visualizaRelatorio(id) : visualizaDocumentoOffice(Sender, id);
}

void TF_ImprimeDocumento::B_VisualizaClick(rtl::TObject* Sender) {
    // Serves both buttons: B_ImprimeClick passes its sender on, and a sender other than B_Imprime
    // means a preview.
    executa(Sender == B_Imprime, Sender);
}

void TF_ImprimeDocumento::B_ImprimeClick(rtl::TObject* Sender) {
    B_VisualizaClick(Sender);
}

void TF_ImprimeDocumento::semTela(double ID, const db::TParams& Params, bool imprimir, rtl::TObject* Sender) {
    edtDocumento->Text = rtl::FloatToStr(ID);
    // Called by hand to build the inputs for this model. When the id is the one already loaded,
    // they are not rebuilt, so inputs that Params does not name keep their earlier values.
    edtDocumentoExit(nullptr);
    // Values go into the inputs and not straight into the queries, so atribuiParametros treats
    // them as if typed. A name without an input is ignored; a list field takes one value per line.
    for (const auto& p : Params) {
        TControl* campo = campoParametro(p->Name());
        if (auto* d = dynamic_cast<TDateEdit*>(campo))
            d->Date = p->AsDateTime();
        else if (auto* m = dynamic_cast<TMemo*>(campo))
            m->Lines->SetText(p->AsString());
        else if (auto* e = dynamic_cast<TCustomEdit*>(campo))
            e->Text = p->AsString();
    }
    executa(imprimir, Sender);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const db::TParams& Params,
                                                    rtl::TObject* Sender) {
    semTela(ID, Params, false, Sender);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const db::TParams& Params,
                                                  rtl::TObject* Sender) {
    semTela(ID, Params, true, Sender);
}

void TF_ImprimeDocumento::FormClose(rtl::TObject*, TCloseAction&) {
    liberaConsultas(idDoCampo());
    // Documents shown by a preview are still open at this point and close with the form.
    fechaOffice();
}
