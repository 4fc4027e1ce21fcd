inherited F_Consult_Form5: TF_Consult_Form5
  object PrintDialog1: TPrintDialog
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Sair: TSpeedButton
          Hint = 'Fechar a janela'
        end
        object ToolButton1: TToolButton
          Style = tbsSeparator
        end
        object B_Localiza: TSpeedButton
          Width = 60
          Caption = '&Localizar'
          Hint = 'Localiza um registro'
        end
        object b_detalhe: TSpeedButton
          Width = 60
          Caption = '&Detalhes'
          Hint = 'Exibir detalhes do item selecionado'
        end
        object b_imprime: TSpeedButton
          Width = 60
          Caption = '&Imprime'
          Hint = 'Imprimir os dados da consulta'
        end
        object b_grafico: TSpeedButton
          Width = 60
          Visible = False
          Caption = '&Gráfico'
          Hint = 'Exibir o gráfico da consulta'
        end
      end
    end
  end
end
