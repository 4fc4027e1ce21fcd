// The two divergence dialogs of the note form as their user sees them.
#include <gtest/gtest.h>

#include "notes/NotesClasses.h"
#include "notes/U_Consulta_Divergencia_Baixar.h"
#include "notes/U_Consulta_Divergencia_Detalhe.h"
#include "platform/vcl/Backend.h"
#include "tests/notes/NotasFixture.h"

using namespace vcl;

namespace {

class Divergencias : public NotasFixture {
protected:
    void SetUp() override {
        NotasFixture::SetUp();
        RegisterNotesClasses();
    }
};

} // namespace

TEST_F(Divergencias, AnEmptyJustificationKeepsTheDialogOpen) {
    auto* f = NewForm<TF_Consulta_Divergencia_Baixar>(Application);
    EXPECT_EQ(f->Memo1->MaxLength(), 250);
    ui->ExpectModal("F_Consulta_Divergencia_Baixar", [&](TCustomForm&) {
        Input::Type(*f->Memo1, "   ");
        ui->ExpectMessage("Justificativa inválida !");
        Input::Click(*f->B_OK);
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(f->ActiveControl(), f->Memo1);
        Input::Type(*f->Memo1, "Preço negociado com o comprador");
        Input::Click(*f->B_OK);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    ui->ExpectModal("F_Consulta_Divergencia_Baixar", [&](TCustomForm&) { Input::Key(*f, VK_ESCAPE); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    f->Free();
}

TEST_F(Divergencias, OccurrencesOfTypeOAreRed) {
    try {
        Db().Execute("SELECT 1 FROM DURNA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE 1 = 0");
    } catch (const std::exception&) {
        // The note form's tables bring it; until then the case writes it.
        Db().Execute(
            "CREATE TABLE DURNA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA NUMBER(10),"
            " SEQUENCIAL_NOTA_ENTRADA NUMBER(10), DESCRICAO VARCHAR2(200), VALOR_A NUMBER(15,4),"
            " VALOR_B NUMBER(15,4), TIPO CHAR(1))");
    }
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
        " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, VALOR_A, VALOR_B, TIPO) VALUES (1, 5, 'Preço', 10, 12, 'P')");
    Db().Execute(
        "INSERT INTO DURNA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA,"
        " SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, VALOR_A, VALOR_B, TIPO) VALUES (2, 5, 'Sem ordem', 0, 0, 'O')");
    auto* f = NewForm<TF_Consulta_Divergencia_Detalhe>(Application);
    f->Q_Compra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(5);
    f->Q_Compra->Open();
    ui->ExpectModal("F_Consulta_Divergencia_Detalhe", [&](TCustomForm&) {
        EXPECT_EQ(f->ActiveControl(), f->grdDivergencias->Site());
        TcxGridColumn& ocorrencia = *f->grdDivergenciasView->Columns(1);
        EXPECT_EQ(f->grdDivergenciasView->CellStyle(0, ocorrencia).FontColor, clWhite); // the selected row
        EXPECT_EQ(f->grdDivergenciasView->CellStyle(0, ocorrencia).BrushColor, static_cast<TColor>(6956042));
        EXPECT_EQ(f->grdDivergenciasView->CellStyle(1, ocorrencia).FontColor, clRed);
        f->Q_Compra->Last();
        EXPECT_EQ(f->grdDivergenciasView->CellStyle(0, ocorrencia).FontColor, clBlack);
        Input::Click(*f->B_Sair);
    });
    f->ShowModal();
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    f->Free();
}
