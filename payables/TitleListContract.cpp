#include "payables/TitleListContract.h"

#include "payables/U_Titulo_Pagar.h"

namespace {

class TitleListOfForm : public ITitleList {
public:
    explicit TitleListOfForm(TF_Titulo_Pagar& lista) : lista_(lista) {}
    db::TQuery* Q_TituloPagar() override { return lista_.Q_TituloPagar; }
    db::TDataSource* DS_TituloPagar() override { return lista_.DS_TituloPagar; }
    db::TQuery* Q_BloqueiaAlteracaoTitulo() override { return lista_.Q_BloqueiaAlteracaoTitulo; }
    bool Visible() const override { return lista_.Visible; }
    bool Titulo() const override { return lista_.titulo; }
    int UtilizaDevolucao() const override { return lista_.utiliza_devolucao; }
    void SetAtualizaModalidade(bool ativo) override { lista_.v_atualiza_modalidade = ativo; }
    bool habilitarDataEmissao(db::TDataSet* dataSet) override { return lista_.habilitarDataEmissao(dataSet); }
    std::string GetSQLPrincipal() const override { return lista_.GetSQLPrincipal(); }
    void ComposeLog(bool exclusao) override { lista_.ComposeLog(exclusao); }
    void PesquisaNumero(const std::string& numero) override {
        lista_.Q_TituloPagar->Close();
        lista_.Q_TituloPagar->ParamByName("chave").SetAsFloat(0);
        lista_.Combo_Empresa->SetKeyValue(0);
        lista_.CheckBox1->Checked = true;
        lista_.CheckBox2->Checked = false;
        lista_.CheckBox3->Checked = false;
        lista_.ComboBox1->ItemIndex = 0;
        lista_.ComboBox2->ItemIndex = 0;
        lista_.Word_Search->Text = numero;
        lista_.B_Pesquisa->Click();
    }

private:
    TF_Titulo_Pagar& lista_;
};

} // namespace

std::unique_ptr<ITitleList> ListaDoTitulo(rtl::TComponent* owner) {
    TF_Titulo_Pagar* lista = dynamic_cast<TF_Titulo_Pagar*>(owner);
    if (!lista)
        lista = F_Titulo_Pagar;
    if (!lista)
        return nullptr;
    return std::make_unique<TitleListOfForm>(*lista);
}
