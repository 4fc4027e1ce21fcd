// Accounts payable as the incoming-note form reaches it: through its contract only.
#include <gtest/gtest.h>

#include "payables/title/TituloPagarContrato.h"
#include "platform/db/TransactionGuard.h"
#include "tests/payables/PayablesFixture.h"

namespace {

class TituloPagarContratoTest : public PayablesFixture {};

TEST_F(TituloPagarContratoTest, TheNoteFormRaisesShowsAndDeletesATitle) {
    AddTitulo({.chave = 1});
    vcl::TInterfaceRef<ITituloPagar> lista = CriaTituloPagar();
    ASSERT_EQ(F_Titulo_Pagar->Caption(), "Título a Pagar");
    EXPECT_FALSE(F_Titulo_Pagar->Visible);
    lista->Q_Empresa()->Open();
    // A new title opens on a key no title has, not on title 1.
    lista->AbreParaNovoTitulo();
    db::TQuery* q = lista->Q_TituloPagar();
    EXPECT_TRUE(q->IsEmpty());
    lista->SetTitulo(true);
    q->Insert();
    Entrega(q);
    {
        db::TransactionGuard tx(*database_);
        q->Post();
        q->ApplyUpdates();
        tx.Commit();
    }
    q->CommitUpdates();
    const rtl::Variant chave = q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    EXPECT_NE(chave.AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsInteger(), 55);

    // The note form's title form: no new title, the origin fixed.
    ITituloPagarDetalhe& detalhe = lista->F_Titulo_Pagar_Detalhe();
    lista->AbreTitulo(chave);
    detalhe.B_Novo()->Visible = false;
    detalhe.Novo1()->Enabled = false;
    detalhe.Novo1()->ShortCut = 0;
    detalhe.RG_Origem()->ReadOnly = true;
    detalhe.SetAtivaOuDesativa(true);
    ui->ExpectModal("F_Titulo_Pagar_Detalhe", [&](vcl::TCustomForm& f) {
        EXPECT_EQ(q->State(), db::dsEdit);
        EXPECT_EQ(detalhe.Novo1()->ShortCut(), 0);
        f.Close();
    });
    lista->B_AlteraClick();
    EXPECT_TRUE(ui->Done()) << ui->Pending();

    ui->ExpectMessage("Deseja excluir registro?", vcl::mrYes);
    detalhe.ExcluiRegistro(q);
    EXPECT_TRUE(ui->Done()) << ui->Pending();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DURNA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                    {{"K", chave}})
                  .AsInteger(),
              0);
    lista.reset();
    EXPECT_EQ(F_Titulo_Pagar, nullptr);
}

} // namespace
