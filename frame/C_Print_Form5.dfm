inherited F_Print_Form5: TF_Print_Form5
  Caption = 'Relatorio'
  KeyPreview = True
  object PrintDialog1: TPrintDialog
  end
  object siLang_F_Print_Form5: TsiLang
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        object B_Visualiza: TSpeedButton
          Width = 60
          Caption = '&Visualiza'
          Hint = 'Exibir o relatório em vídeo'
          ShowHint = True
        end
        object B_Imprime: TSpeedButton
          Width = 70
          Caption = '&Imprime'
          Hint = 'Imprimir o relatório'
          ShowHint = True
        end
        object B_Exportar: TSpeedButton
          Width = 60
          Visible = False
          Caption = 'E&xportar'
        end
        object B_Envia: TSpeedButton
          Width = 60
          Visible = False
          Caption = '&Envia'
        end
        object B_Sair: TSpeedButton
          Width = 60
          Caption = '&Sair'
          Hint = 'Fechar a janela'
          ShowHint = True
        end
      end
    end
  end
end
