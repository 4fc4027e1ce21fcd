/*
 * Previews or prints the documents of the selected CT-es, whose rows in ppQ_Reports each carry
 * their template. FormShow offers the kinds present, and B_VisualizaClick checks the selection and
 * walks the rows, sending each one to the report engine or to an office document. Both paths build
 * the template's queries by name, read the CT-e placed under key 17 and release the queries
 * afterwards. cont numbers the rows handled in a run and gives each its slot in office_. Freight
 * letter and fuelling reports go through the callbacks in relatorios_.
 */
#include "edoc/aux/U_eDocImpressaoDocumentos.h"

#include <filesystem>

#include "edoc/aux/ImprimeDocumentoSQL.h"
#include "edoc/aux/MotorModeloDocumento.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_PastaPrivada.h"
#include "frame/U_Preview.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;
namespace TM = TextosModeloDocumento;
namespace TD = TextosImpressaoDocumentos;

TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

// The callbacks are moved into the form; either may be empty, in which case its report is skipped.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(rtl::TComponent* AOwner, TRelatoriosCTe relatorios)
    : TF_Print_Form5(AOwner), relatorios_(std::move(relatorios)) {
    ReadFormResource(*this, TF_eDocImpressaoDocumentos_Components::kResourceName,
                     TF_eDocImpressaoDocumentos_Components::Fields());
    ppQ_Reports->SQL().SetText(ImprimeDocumentoSQL::DocumentosCTe);
}

void TF_eDocImpressaoDocumentos::FormCreate(rtl::TObject* Sender) {
    TF_Print_Form5::FormCreate(Sender);
    DiretorioTemp = PastaPrivadaTemporaria();
}

// Rereads the selection at each showing, then enables and ticks only the kinds that have a row, so
// a kind without documents cannot be chosen.
void TF_eDocImpressaoDocumentos::FormShow(rtl::TObject* Sender) {
    TF_Print_Form5::FormShow(Sender);
    ppQ_Reports->Close();
    ppQ_Reports->Open();
    for (TCheckBox* c : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
        c->Enabled = false;
        c->Checked = false;
    }
    Software = "NENHUM";
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
        const std::string tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
        TCheckBox* c = tipo == "CO"   ? chkContrato
                       : tipo == "DE" ? chkDeclaracao
                       : tipo == "CA" ? chkCartaFrete
                       : tipo == "AB" ? chkAbastecimento
                                      : nullptr;
        if (c) {
            c->Enabled = true;
            c->Checked = true;
        }
        // The office side answers for the first office template of the selection.
        if (Software == "NENHUM" && (tipo == "CO" || tipo == "DE"))
            Software = SoftwareDoModelo(ppQ_Reports->FieldByName("MODELO")->AsString());
    }
    ppQ_Reports->First();
}

// Moves the part from the last hyphen on in front of the extension: "Contrato.docx-123" splits
// into "Contrato.docx" and "-123" and gives "Contrato-123.docx". A name without a hyphen comes
// back as it was, trimmed.
std::string TF_eDocImpressaoDocumentos::nomeArquivoLinha() const {
    // The model's file name keeps its extension, so that the desktop and the print service know the kind.
    const std::filesystem::path nome(rtl::Trim(ppQ_Reports->FieldByName("NOME_ARQUIVO")->AsString()));
    const std::string texto = nome.string();
    const size_t hifen = texto.rfind('-');
    const std::filesystem::path base(hifen == std::string::npos ? texto : texto.substr(0, hifen));
    const std::string cte = hifen == std::string::npos ? std::string() : texto.substr(hifen);
    return base.stem().string() + cte + base.extension().string();
}

// Report queries belong to CurrentReport under RBpp_, document queries to the form under RBspd_.
// The result is null when there is no report, no such name or a component of another type, so
// callers must test it.
db::TQuery* TF_eDocImpressaoDocumentos::consulta(const std::string& tipo, const std::string& nome) const {
    if (tipo == "R")
        return CurrentReport ? dynamic_cast<db::TQuery*>(CurrentReport->FindComponent("RBpp_" + nome))
                             : nullptr;
    return dynamic_cast<db::TQuery*>(FindComponent("RBspd_" + nome));
}

// Builds a query and a data source for each entry of the template. A master has to come before its
// details in the list, because a detail finds its master's source by name at the moment it is
// created.
void TF_eDocImpressaoDocumentos::criaConsultas(const std::string& tipo, double id) {
    for (const TConsultaModelo& c : ConsultasDoModelo(id)) {
        db::TQuery* q = tipo == "R" && CurrentReport
                            ? NewComponent<db::TQuery>(CurrentReport, "RBpp_" + c.nome)
                            : NewComponent<db::TQuery>(this, "RBspd_" + c.nome);
        q->SetDatabaseName("data_base");
        q->SQL().SetText(c.comando);
        if (!c.nomeMaster.empty()) {
            // A detail reads its parameters from its master's current record.
            q->SetDataSource(dynamic_cast<db::TDataSource*>(FindComponent("RBds_" + c.nomeMaster)));
        } else {
            // Only queries without a master get this hook; their scrolling brings the details up
            // to date.
            q->AfterScroll = [this](db::TDataSet* d) { atualizaDetalhes(d); };
        }
        NewComponent<db::TDataSource>(this, "RBds_" + c.nome)->SetDataSet(q);
    }
}

// Opens a detail on first use and refreshes it after that, so that it follows the master's new
// record.
void TF_eDocImpressaoDocumentos::atualizaDetalhes(db::TDataSet* DataSet) {
    // The details are the queries whose master source shows this query.
    for (rtl::TComponent* c : Components()) {
        auto* detalhe = dynamic_cast<db::TQuery*>(c);
        if (!detalhe || !detalhe->DataSource() || detalhe->DataSource()->DataSet() != DataSet)
            continue;
        try {
            if (!detalhe->Active())
                detalhe->Open();
            detalhe->Refresh();
        } catch (const rtl::Exception&) {
            // a detail that cannot be read leaves the others
        }
    }
}

// Queries are found by name, so those of an earlier row must be gone before the same names are
// created again. The report's own are released only while a report exists.
void TF_eDocImpressaoDocumentos::liberaConsultas(double id) {
    LiberaConsultasModelo(*this, id, {"RBspd_", "RBds_"});
    if (CurrentReport)
        LiberaConsultasModelo(*CurrentReport, id, {"RBpp_"});
}

// Merges the records of the template's main queries into one document. cont is raised before this
// runs, so the first row, with cont 1, fills slot 0.
void TF_eDocImpressaoDocumentos::preencheDocumento(double id) {
    // Reopened so that they read the CT-e now under key 17; every record fills the CT-e's own slot.
    for (const std::string& nome : ConsultasPrincipaisDoModelo(id)) {
        db::TQuery* q = consulta("D", nome);
        if (!q)
            continue;
        q->Close();
        q->Open();
        for (q->First(); !q->Eof(); q->Next())
            PreencheDocumentoOffice(office_.Abre(cont - 1), *q);
    }
    // With no record to merge, the template is still opened, so the slot holds a document to show
    // or print.
    if (!office_.Documento(cont - 1))
        office_.Abre(cont - 1);
}

// Returns false once the user has been told of a failure, so the caller can skip printing. The
// template must be written before it is filled, and the queries must exist before both are read
// together.
bool TF_eDocImpressaoDocumentos::geraDocumento(const std::string& software, double id) {
    try {
        liberaConsultas(id);
        criaConsultas("D", id);
        office_.GravaModelo(nomeArquivoLinha(), ppQ_Reports->FieldByName("MODELO")->AsString());
        preencheDocumento(id);
        return true;
    } catch (const rtl::EAbort&) {
        // An abort is a silent cancel and must reach the caller without a message.
        throw;
    } catch (const std::exception& e) {
        // Word failures show the error's own text; other software gets one fixed message.
        if (software == "WORD")
            Application->MessageBox(e.what(), TM::kAdvertencia, MB_ICONWARNING);
        else
            Application->MessageBox(TM::kModeloOpenOffice, TM::kAdvertencia, MB_ICONWARNING);
        return false;
    }
}

void TF_eDocImpressaoDocumentos::visualizaDocumentoOffice(double id) {
    const std::string software = SoftwareDoModelo(ppQ_Reports->FieldByName("MODELO")->AsString());
    if (software == "NENHUM") {
        Application->MessageBox(TM::kNenhumSoftware, TM::kAdvertencia, MB_ICONERROR);
        return;
    }
    geraDocumento(software, id);
}

void TF_eDocImpressaoDocumentos::imprimeDocumentoOffice(double id) {
    const std::string software = SoftwareDoModelo(ppQ_Reports->FieldByName("MODELO")->AsString());
    if (software == "NENHUM") {
        Application->MessageBox(TM::kNenhumSoftware, TM::kAdvertencia, MB_ICONERROR);
        return;
    }
    if (!geraDocumento(software, id))
        return;
    // One copy on the printer currently selected (the PDF device unless one is chosen); errors are dropped.
    try {
        office_.Imprime(cont - 1, PrintDialog1->PrinterName, 1);
    } catch (const rtl::Exception&) {
    }
}

// The order matters: old queries are released while the old report is still at hand, the new
// report must exist to own the new queries, and the pipelines open last, once queries and template
// are in place.
void TF_eDocImpressaoDocumentos::preparaRelatorio(double id) {
    liberaConsultas(id);
    NovoRelatorioModelo(*this, CurrentReport);
    criaConsultas("R", id);
    // The selection carries the template itself; the row's file name names it.
    CarregarModeloNota(*CurrentReport, ppQ_Reports->FieldByName("MODELO")->AsString(), nomeArquivoLinha());
    AbrePipelinesModelo(*CurrentReport);
}

void TF_eDocImpressaoDocumentos::visualizaRelatorio(double id) {
    preparaRelatorio(id);
    // The device is chosen after the template is loaded, so this setting is the one in force when
    // the report runs.
    CurrentReport->DeviceType = "Screen";
    TFormRef<TF_Preview> preview = MakeForm<TF_Preview>(Application);
    preview->Execute(CurrentReport);
}

void TF_eDocImpressaoDocumentos::imprimeRelatorio(double id) {
    preparaRelatorio(id);
    CurrentReport->DeviceType = "Printer";
    CurrentReport->Print();
}

// Checks the whole selection before producing anything, then handles contracts and declarations
// row by row and the other two kinds once per click.
void TF_eDocImpressaoDocumentos::B_VisualizaClick(rtl::TObject* Sender) {
    // Serves both buttons, and Sender alone tells printing from preview, so B_ImprimeClick has to
    // pass its own Sender on.
    const bool imprimir = Sender == B_Imprime;
    if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() &&
        !chkAbastecimento->Checked()) {
        MessageDlg(TD::kInformeTipo, mtWarning, {mbOK});
        rtl::Abort();
    }
    // One normal-emission CT-e (form 1) whose situation is not A stops the entire run, even if its
    // kind is unticked. Other forms of emission pass whatever their situation.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
        if (ppQ_Reports->FieldByName("SITUACAO")->AsString() != "A" &&
            ppQ_Reports->FieldByName("FORMA_EMISSAO")->Value().AsInteger(0) == 1) {
            MessageDlg("O CT-e " + ppQ_Reports->FieldByName("NUMERO_DOCUMENTO")->AsString() +
                           TD::kNaoAutorizado,
                       mtWarning, {mbOK});
            rtl::Abort();
        }
    if (chkContrato->Checked() || chkDeclaracao->Checked()) {
        // Slots are numbered afresh for each run, so documents left open by an earlier preview are
        // closed first.
        cont = 0;
        office_.Fecha();
        for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
            const std::string tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
            if (!((tipo == "CO" && chkContrato->Checked()) || (tipo == "DE" && chkDeclaracao->Checked())))
                continue;
            const double id = ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO")->AsFloat();
            std::string tipoDocumento;
            try {
                // Key 17 holds one CT-e at a time; without the clearing, the queries would also
                // read those of earlier rows.
                LimpaClausulaIn(17);
                InsereClausulaIn(17, ppQ_Reports->FieldByName("ID_CTE")->Value());
                ++cont;
                tipoDocumento = ppQ_Reports->FieldByName("TIPO_DOCUMENTO")->AsString();
            } catch (const rtl::Exception&) {
                Application->MessageBox(TM::kProblemasModelo, TM::kAdvertencia, MB_ICONERROR);
            }
            if (tipoDocumento == "R")
                imprimir ? imprimeRelatorio(id) : visualizaRelatorio(id);
            else
                imprimir ? imprimeDocumentoOffice(id) : visualizaDocumentoOffice(id);
            // Frees the names for the next row, which may use the same template.
            liberaConsultas(id);
        }
        if (imprimir)
            office_.Fecha();
        else
            office_.Mostra(); // the run's documents stay open for the person
    }
    // Called once with the print flag, outside the row loop, so the callback deals with the
    // selection itself.
    if (chkCartaFrete->Checked() && relatorios_.imprimeCartaFrete)
        relatorios_.imprimeCartaFrete(imprimir);
    if (chkAbastecimento->Checked() && relatorios_.previewAbastecimentoViagem)
        relatorios_.previewAbastecimentoViagem(imprimir);
    Application->MessageBox(TM::kConcluido, TM::kAviso, MB_ICONINFORMATION);
}

void TF_eDocImpressaoDocumentos::B_ImprimeClick(rtl::TObject* Sender) {
    B_VisualizaClick(Sender);
}
