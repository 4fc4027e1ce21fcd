/*
 * Sends the voiding of a range of CT-e numbers to the manager server and records the result.
 * Showing the form inserts a blank row, loads the companies and resolves a carrier. The carrier
 * handlers then keep the code field, the row and the list of past voidings in step. Saving checks
 * the row, sends it, stores it with the returned protocol through a separate statement and starts
 * another row. The row must therefore exist before a carrier is resolved, and the company must be
 * selected before its default carrier is looked up.
 */
#include "edoc/aux/U_Inutilizacao_CTe.h"

#include "edoc/U_GerenciadorEdoc.h"
#include "edoc/aux/InutilizacaoRegras.h"
#include "edoc/aux/InutilizacaoSQL.h"
#include "edoc/manager_api/U_ManagerAPI.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Textos.h"
#include "platform/db/TransactionGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_Inutilizacao_CTe* F_Inutilizacao_CTe = nullptr;

namespace {

// Last protocol and answer text, one copy for the whole program. The static setters write it
// without a form instance, and the values outlive the form.
struct EstadoInutilizacaoCTe {
    std::string protocolo, retorno;
};
EstadoInutilizacaoCTe& EstadoCTe() {
    static EstadoInutilizacaoCTe e;
    return e;
}

} // namespace

// The form resource is read first because the handler bindings and the SQL assignments below use
// the components it creates. The queries only receive their text here; they are opened later, from
// FormShow onwards.
TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(rtl::TComponent* AOwner) : TF_DetailGrid5(AOwner) {
    ReadFormResource(*this, TF_Inutilizacao_CTe_Components::kResourceName,
                     TF_Inutilizacao_CTe_Components::Fields());
    using F = TF_Inutilizacao_CTe;
    BindHandlers(*this, {
                            {&F::OnShow, &F::FormShow},
                            {"B_Grava", &TSpeedButton::OnClick, &F::B_GravaClick},
                            {"Q_inutilizacaoCTe", &db::TQuery::OnNewRecord, &F::Q_inutilizacaoCTeNewRecord},
                            {"cbEmpresa", &TComboBox::OnCloseUp, &F::cbEmpresaCloseUp},
                            {"sbEmitente", &TSpeedButton::OnClick, &F::sbEmitenteClick},
                            {"edtEmitente", &TNumEdit::OnExit, &F::edtEmitenteExit},
                            {"edtEmitente", &TNumEdit::OnKeyDown, &F::edtEmitenteKeyDown},
                        });
    Q_inutilizacaoCTe->SQL().SetText(InutilizacaoSQL::NovaCTe);
    Q_Inutilizacoes->SQL().SetText(InutilizacaoSQL::ListaCTe);
    Q_Empresa->SQL().SetText(InutilizacaoSQL::Empresas);
    Q_BuscaEntidade->SQL().SetText(InutilizacaoSQL::BuscaEntidade);
    api_ = rtl::NewOwned<TManagerAPI>(this);
    api_->SetName("ManagerAPI");
    api_->Caption = Caption();
}

// One value shared by all instances of the form; 0 means that the company has no default carrier.
double& TF_Inutilizacao_CTe::emitentePadraoEmpresa() {
    static double id = 0;
    return id;
}

// Only stores the carrier code. FormShow reads it, so call this before the form is shown; a value
// of 0 or less makes FormShow use the company's default carrier.
void TF_Inutilizacao_CTe::fncSetEmitente(double pEmitente) {
    vEmitente = pEmitente;
}

void TF_Inutilizacao_CTe::gerenciaChamadaInutilizacao(double, double) {}

void TF_Inutilizacao_CTe::setarProtocolo(const std::string& numero_protocolo) {
    EstadoCTe().protocolo = numero_protocolo;
}

void TF_Inutilizacao_CTe::setarRetorno(const std::string& retorno_edoc) {
    EstadoCTe().retorno = retorno_edoc;
}

// The combo's index is also the index in empresas_, so both lists must be filled in the same
// order. With codes {1, 5}, index 1 gives 5, and index -1 (nothing chosen) gives 0.
double TF_Inutilizacao_CTe::empresaSelecionada() const {
    const int i = cbEmpresa->ItemIndex();
    return i >= 0 && i < static_cast<int>(empresas_.size()) ? empresas_[i] : 0.0;
}

// A code that is not in the list leaves the current selection unchanged.
void TF_Inutilizacao_CTe::selecionarEmpresa(double codigo) {
    for (size_t i = 0; i < empresas_.size(); ++i)
        if (empresas_[i] == codigo)
            cbEmpresa->ItemIndex = static_cast<int>(i);
}

// Reopening drops whatever was typed in the previous row. Insert fires OnNewRecord, so each call
// also draws a new number from the sequence, and abandoned rows leave gaps.
void TF_Inutilizacao_CTe::novaLinha() {
    Q_inutilizacaoCTe->Close();
    Q_inutilizacaoCTe->Open();
    Q_inutilizacaoCTe->Insert();
}

void TF_Inutilizacao_CTe::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    novaLinha();
    Q_Empresa->Close();
    Q_Empresa->Open();
    cbEmpresa->Items->Clear();
    empresas_.clear();
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next()) {
        empresas_.push_back(Q_Empresa->Fields()[0]->AsFloat());
        cbEmpresa->Items->Add(Q_Empresa->Fields()[1]->AsString());
    }
    // Must follow the filling of empresas_ and precede emitentePadrao, which queries by the
    // selected company.
    selecionarEmpresa(EmpresaAtual().AsFloat(0));
    if (vEmitente > 0) {
        edtEmitente->SetValue(vEmitente);
        edtEmitenteExit(edtEmitente);
        if (edtSerie->CanFocus())
            edtSerie->SetFocus();
    } else {
        emitentePadrao();
    }
}

void TF_Inutilizacao_CTe::Q_inutilizacaoCTeNewRecord(db::TDataSet*) {
    Q_inutilizacaoCTe->FieldByName("ID_CTE_INUTILIZACAO")
        ->SetAsFloat(ProximoSequencial("DURNA_FIS.sq_cte_inutilizacao"));
}

// The shared default is cleared first, so a company without one does not inherit the previous
// company's. In that case the carrier already on screen stays.
void TF_Inutilizacao_CTe::emitentePadrao() {
    emitentePadraoEmpresa() = 0;
    db::TQuery q(nullptr);
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(InutilizacaoSQL::EmitentePadrao);
    q.ParamByName("codigo_empresa").SetAsFloat(empresaSelecionada());
    q.Open();
    if (q.IsEmpty())
        return;
    emitentePadraoEmpresa() = q.FieldByName("ID_ENTIDADE")->AsFloat();
    Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT")->SetValue(q.FieldByName("ID_ENTIDADE")->Value());
    // A code already typed is kept. With 77 in the field and a default of 12, the field stays 77
    // and the exit handler below replaces the default's id in the row with that of 77.
    if (edtEmitente->Value() == 0)
        edtEmitente->SetValue(q.FieldByName("CODIGO_ENTIDADE")->AsFloat());
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::cbEmpresaCloseUp(rtl::TObject*) {
    // Needed for a company without a default carrier, where emitentePadrao returns before it
    // reaches the list.
    reabrirLista();
    emitentePadrao();
}

// The list is filtered by the carrier in the current row, not by the company; with the row's query
// closed, the filter is an empty value.
void TF_Inutilizacao_CTe::reabrirLista() {
    Q_Inutilizacoes->Close();
    const rtl::Variant emitente = Q_inutilizacaoCTe->Active()
                                      ? Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT")->Value()
                                      : rtl::Variant();
    Q_Inutilizacoes->ParamByName("id_entidade_emit").SetValue(emitente);
    Q_Inutilizacoes->Open();
}

// Turns the typed code into the id and name kept in the row. A code of 0 or one not found clears
// both, and the list is reopened with the empty id. Other methods call it directly because setting
// the field's value in code raises no exit event.
void TF_Inutilizacao_CTe::edtEmitenteExit(rtl::TObject*) {
    const double codigo = edtEmitente->Value();
    rtl::Variant id;
    std::string nome;
    if (codigo != 0) {
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(InutilizacaoSQL::EmitentePorCodigo);
        q.ParamByName("codigo_entidade").SetAsFloat(codigo);
        q.Open();
        if (!q.IsEmpty()) {
            id = q.FieldByName("ID_ENTIDADE")->Value();
            nome = q.FieldByName("NOME")->AsString();
        }
    }
    lblNomeEmitente->Caption = nome;
    db::TDataSet& linha = *Q_inutilizacaoCTe;
    // A dataset accepts field values only in insert or edit state.
    if (linha.State() != db::dsInsert && linha.State() != db::dsEdit)
        linha.Edit();
    linha.FieldByName("ID_ENTIDADE_EMIT")->SetValue(id);
    linha.FieldByName("NOME")->SetAsString(nome);
    reabrirLista();
}

void TF_Inutilizacao_CTe::edtEmitenteKeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key != VK_F3)
        return;
    // Zeroing the key stops the control from processing F3 any further.
    Key = 0;
    sbEmitente->Click();
}

void TF_Inutilizacao_CTe::sbEmitenteClick(rtl::TObject*) {
    if (edtEmitente->CanFocus())
        edtEmitente->SetFocus();
    if (!F_PesquisaGlobal5)
        Application->CreateForm(F_PesquisaGlobal5);
    const rtl::Variant id =
        F_PesquisaGlobal5->Open(InutilizacaoSQL::PesquisaEmitentes, 3, 2, 1, pgWordSearch, "");
    // A null id means nothing was picked, so the present carrier stays.
    if (id.IsNull())
        return;
    Q_BuscaEntidade->Close();
    Q_BuscaEntidade->ParamByName("id_entidade").SetValue(id);
    Q_BuscaEntidade->Open();
    // The search returns ID_ENTIDADE while the field holds CODIGO_ENTIDADE, hence this extra
    // lookup.
    if (!Q_BuscaEntidade->IsEmpty())
        edtEmitente->SetValue(Q_BuscaEntidade->FieldByName("CODIGO_ENTIDADE")->AsFloat());
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::B_GravaClick(rtl::TObject*) {
    if (MessageDlg(TextosInutilizacao::kPergunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    // Comes before the row is read: clicking a speed button does not move the focus, so the field
    // being edited has not had its exit event yet.
    ExecutaOnExit();
    db::TDataSet& linha = *Q_inutilizacaoCTe;
    const TFalhaInutilizacao falha =
        verificarFaixa({.numeroInicial = linha.FieldByName("NUMERO_INICIAL")->Value(),
                        .numeroFinal = linha.FieldByName("NUMERO_FINAL")->Value(),
                        .serie = linha.FieldByName("SERIE")->Value(),
                        .motivo = linha.FieldByName("MOTIVO")->Value(),
                        .emitente = linha.FieldByName("ID_ENTIDADE_EMIT")->Value(),
                        .exigeEmitente = true});
    // An empty text means that the range passed. Otherwise the row stays as typed, ready to be
    // corrected.
    if (!falha.texto.empty()) {
        MessageDlg(falha.texto, falha.tipo, {mbOK});
        return;
    }
    // The voiding belongs to the chosen company, whatever carrier emits it.
    const double empresa = empresaSelecionada();
    linha.FieldByName("CODIGO_EMPRESA")->SetAsFloat(empresa);
    try {
        db::TQuery p(nullptr);
        p.SetDatabaseName("Data_Base");
        p.SQL().SetText(InutilizacaoSQL::ParametrosEmpresa);
        p.ParamByName("codigo_empresa").SetAsFloat(empresa);
        p.Open();
        if (p.IsEmpty()) {
            MessageDlg(TextosInutilizacao::kSemParametros + rtl::FloatToStr(empresa) +
                           TextosInutilizacao::kVerifique,
                       mtError, {mbOK});
            return;
        }
        // Any setting other than "M" stops here, before anything is sent.
        if (lerMensageiro(static_cast<int32_t>(empresa)) != "M") {
            MessageDlg(TextosInutilizacao::kServicoDesativado, mtError, {mbOK});
            return;
        }
        Q_BuscaEntidade->Close();
        Q_BuscaEntidade->ParamByName("id_entidade").SetValue(linha.FieldByName("ID_ENTIDADE_EMIT")->Value());
        Q_BuscaEntidade->Open();
        // The CNPJ sent is the carrier's, not that of the chosen company.
        const std::string cnpj = Q_BuscaEntidade->FieldByName("CNPJ")->AsString();
        api_->codigoEmpresa = empresa;
        api_->carregarParametros(rtl::Variant(cnpj));
        ServerURL = api_->ServerURL;
        const std::vector<std::pair<std::string, std::string>> valores = {
            {"Ano", p.FieldByName("ANO")->AsString()},
            {"cnpj", cnpj},
            {"Serie", linha.FieldByName("SERIE")->AsString()},
            {"CTIni", linha.FieldByName("NUMERO_INICIAL")->AsString()},
            {"CTFin", linha.FieldByName("NUMERO_FINAL")->AsString()},
            {"Justificativa", linha.FieldByName("MOTIVO")->AsString()},
        };
        rtl::TStringList campos;
        std::string arquivo;
        // Each pair goes out twice, as its own form field and as a line of "arquivo". Series 1
        // with range 10 to 12 adds "Serie=1", "CTIni=10" and "CTFin=12", each ended by CR LF.
        for (const auto& [nome, valor] : valores) {
            campos.Add(linhaFormulario(nome, valor));
            arquivo += nome + "=" + valor + "\r\n";
        }
        campos.Add(linhaFormulario("arquivo", arquivo));
        // Sent before the save because the record stores the protocol returned here; if this
        // throws, nothing is written.
        const TRetornoInutilizacaoManager r =
            enviarInutilizacao(*api_, "/ManagerAPIWeb/cte/inutiliza", campos, true);
        db::TQuery q(nullptr);
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(InutilizacaoSQL::GravarCTe);
        // Each column name in lower case is also its parameter name, so NUMERO_INICIAL fills
        // numero_inicial. A column added here needs a matching parameter in GravarCTe.
        for (const char* campo : {"ID_CTE_INUTILIZACAO", "SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO",
                                  "CODIGO_EMPRESA", "ID_ENTIDADE_EMIT"})
            q.ParamByName(rtl::LowerCase(campo)).SetValue(linha.FieldByName(campo)->Value());
        q.ParamByName("numero_protocolo").SetAsString(r.protocolo);
        db::TransactionGuard tx(*q.Database());
        q.ExecSQL();
        tx.Commit();
        setarProtocolo(r.protocolo);
        setarRetorno(r.texto);
        // Copied before novaLinha discards the row. The list is reopened below with this copy,
        // since reabrirLista would read the new row, which has no carrier yet.
        const rtl::Variant emitente = linha.FieldByName("ID_ENTIDADE_EMIT")->Value();
        novaLinha();
        edtEmitente->SetValue(0);
        lblNomeEmitente->Caption = "";
        MessageDlg(r.texto, mtInformation, {mbOK});
        Q_Inutilizacoes->Close();
        Q_Inutilizacoes->ParamByName("id_entidade_emit").SetValue(emitente);
        Q_Inutilizacoes->Open();
    } catch (const std::exception& e) {
        // After a failure before novaLinha, the typed row and its id remain, so the user can try
        // again.
        MessageDlg(std::string(TextosInutilizacao::kProblemas) + "\n" + e.what(), mtError, {mbOK});
    }
}
