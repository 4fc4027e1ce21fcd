inherited F_Print_Form: TF_Print_Form
  Caption = 'Relatorio'
  KeyPreview = True
  object PrintDialog1: TPrintDialog
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        object B_Visualiza: TSpeedButton
          Width = 60
          Caption = '&Visualiza'
          Hint = 'Exibe o relatório no vídeo'
          ShowHint = True
        end
        object B_Imprime: TSpeedButton
          Width = 70
          Caption = '&Imprime'
          Hint = 'Imprime o relatório'
          ShowHint = True
        end
        object B_Sair: TSpeedButton
          Width = 60
          Caption = '&Sair'
          Hint = 'Fecha a tela'
          ShowHint = True
        end
      end
    end
  end
end
