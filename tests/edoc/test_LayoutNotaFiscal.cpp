// The invoice print layouts: a new layout saved before its designer opens, the template stored on Yes,
// kept open on Cancel, a template holding code refused, the description required, and the custom paper
// form registered once per name.
#include <gtest/gtest.h>

#include <fstream>

#include "edoc/aux/U_DesignerRelatorio.h"
#include "edoc/aux/U_LayoutNotaFiscal.h"
#include "edoc/print/ModeloNotaFiscal.h"
#include "hostdb/DemoRetencaoIva.h"
#include "platform/print/Printing.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/frame/FrameDbFixture.h"

namespace {

namespace TLN = TextosLayoutNotaFiscal;
using vcl::TCustomForm;

constexpr const char* kModeloLayoutTeste = "object Nota: TQuickRep\n"
                                           "  object Banda: TQRBand\n"
                                           "    BandType = rbDetail\n"
                                           "    Height = 20\n"
                                           "    object Numero: TQRDBText\n"
                                           "      DataSet = RBpp_NotaFiscal\n"
                                           "      DataField = 'NUMERO_DOCUMENTO'\n"
                                           "    end\n"
                                           "  end\n"
                                           "end\n";

class LayoutNotaFiscalTest : public FrameDbFixture {
protected:
    Seed StartingDatabase() const override { return kDemo; }
    void SetUp() override {
        FrameDbFixture::SetUp();
        vcl::Application->CreateForm(F_LayoutNotaFiscal);
        F_LayoutNotaFiscal->FormShow(nullptr);
    }
    void TearDown() override {
        vcl::FreeAndNil(F_LayoutNotaFiscal);
        FrameDbFixture::TearDown();
    }
    rtl::Variant Layout(const std::string& descricao) {
        return Value("SELECT LAYOUT FROM DURNA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :D",
                     {{"D", descricao}});
    }
    // The new-layout road: the edit window typed with the description opens the designer, which `designer`
    // drives.
    void NovoLayout(const std::string& descricao, std::function<void(TF_DesignerRelatorio&)> designer) {
        ui->ExpectModal("TF_LayoutNotaFiscalDetalhe", [this, descricao, designer](TCustomForm& f) {
            auto& d = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(f);
            d.MainTable->FieldByName("DESCRICAO")->SetAsString(descricao);
            if (designer)
                ui->ExpectModal("TF_DesignerRelatorio", [designer](TCustomForm& r) {
                    designer(dynamic_cast<TF_DesignerRelatorio&>(r));
                });
            d.B_AbrirArquivo->Click();
            f.ModalResult = vcl::mrCancel;
        });
        F_LayoutNotaFiscal->B_Novo->Click();
    }
};

// The unsaved row is stored first, then its empty template is designed; Yes stores the template.
TEST_F(LayoutNotaFiscalTest, ANewLayoutIsSavedAndItsTemplateStoredOnYes) {
    NovoLayout("NOTA TESTE", [this](TF_DesignerRelatorio& r) {
        EXPECT_TRUE(r.Texto().empty());
        EXPECT_FALSE(Value("SELECT COUNT(1) FROM DURNA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = 'NOTA TESTE'")
                         .AsInteger(0) == 0);
        r.MemoLayout->Lines->SetText(kModeloLayoutTeste);
        ui->ExpectMessage(TLN::kSalvar, vcl::mrYes);
        r.Close();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Layout("NOTA TESTE").AsString(), std::string(kModeloLayoutTeste));
}

// Cancel keeps the designer open; No then closes it without storing.
TEST_F(LayoutNotaFiscalTest, CancelKeepsTheDesignerOpen) {
    NovoLayout("NOTA CANCELA", [this](TF_DesignerRelatorio& r) {
        r.MemoLayout->Lines->SetText(kModeloLayoutTeste);
        ui->ExpectMessage(TLN::kSalvar, vcl::mrCancel);
        bool pode = true;
        F_LayoutNotaFiscal->F_LayoutNotaFiscalDetalhe->DesignerClose(&r, pode);
        EXPECT_FALSE(pode);
        ui->ExpectMessage(TLN::kSalvar, vcl::mrNo);
        r.Close();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Layout("NOTA CANCELA").IsNull());
}

// A template that carries code is refused and the stored one stays.
TEST_F(LayoutNotaFiscalTest, ATemplateHoldingCodeIsRefused) {
    NovoLayout("NOTA SCRIPT", [](TF_DesignerRelatorio& r) {
        r.MemoLayout->Lines->SetText(std::string("object Nota: TQuickRep\n  OnBeforePrint = Roda\nend\n"));
        EXPECT_THROW(r.B_Salvar->Click(), rtl::Exception);
        r.Salvo(); // leave without the question
        r.Close();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_TRUE(Layout("NOTA SCRIPT").IsNull());
}

// The description is checked before the new row is saved, which it could not be without one.
TEST_F(LayoutNotaFiscalTest, TheDescriptionIsRequired) {
    ui->ExpectModal("TF_LayoutNotaFiscalDetalhe", [this](TCustomForm& f) {
        auto& d = dynamic_cast<TF_LayoutNotaFiscalDetalhe&>(f);
        ui->ExpectMessage(TLN::kDescricao);
        EXPECT_THROW(d.B_AbrirArquivo->Click(), rtl::EAbort);
        ui->ExpectMessage("Deseja gravar o registro?", vcl::mrNo);
        f.ModalResult = vcl::mrCancel;
    });
    F_LayoutNotaFiscal->B_Novo->Click();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
}

TEST_F(LayoutNotaFiscalTest, TheCustomFormIsReplacedNotAdded) {
    F_LayoutNotaFiscal->SetCustomForm("Custom", 18, 18);
    F_LayoutNotaFiscal->SetCustomForm("Custom", 20, 12);
    const auto form = print::FindForm("Custom");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->WidthCm, 20);
    EXPECT_EQ(form->HeightCm, 12);
}

// The printers' default form is a registered one: a print without a form of its own takes its size; an
// unknown name is refused and leaves the default as it was.
TEST_F(LayoutNotaFiscalTest, TheDefaultFormIsARegisteredOne) {
    rtl::ScopeExit limpa([] { print::SetDefaultForm(""); });
    F_LayoutNotaFiscal->SetCustomForm("Custom", 18, 18);
    F_LayoutNotaFiscal->SetFormToPrinter("Custom");
    EXPECT_EQ(print::DefaultForm(), "Custom");
    EXPECT_THROW(F_LayoutNotaFiscal->SetFormToPrinter("Carta"), rtl::Exception);
    EXPECT_EQ(print::DefaultForm(), "Custom");
    report::TPreparedReport paginas;
    paginas.Title = "Formulario";
    paginas.Pages.push_back({report::MmToUnits(210), report::MmToUnits(297), {}});
    const print::TPrintResult r = print::PrintReport(paginas, {});
    std::ifstream pdf(r.PdfFile, std::ios::binary);
    const std::string texto((std::istreambuf_iterator<char>(pdf)), std::istreambuf_iterator<char>());
    EXPECT_NE(texto.find("/MediaBox [0 0 510.2"), std::string::npos) << texto.substr(0, 400);
}

} // namespace

// The designer offers the VAT-withholding receipt's pipeline beside the note's: a receipt template saves.
TEST_F(LayoutNotaFiscalTest, TheReceiptsPipelineIsOfferedToTemplates) {
    NovoLayout("COMPROVANTE TESTE", [this](TF_DesignerRelatorio& r) {
        r.MemoLayout->Lines->SetText(hostdb::kModeloComprovanteRetencaoDemo);
        ui->ExpectMessage(TLN::kSalvar, vcl::mrYes);
        r.Close();
    });
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Layout("COMPROVANTE TESTE").AsString(), std::string(hostdb::kModeloComprovanteRetencaoDemo));
}
