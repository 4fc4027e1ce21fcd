inherited F_CartaCorrecaoEletronicaImpressao: TF_CartaCorrecaoEletronicaImpressao
  Width = 420
  Height = 200
  Caption = 'Carta de Correção Eletrônica - Impressão'
  Position = poScreenCenter
  inherited Panel_ToolBar: TPanel
    Width = 420
    inherited Panel_TopToolBar: TPanel
      Width = 420
      inherited ToolBar1: TToolBar
        Width = 420
        object B_Print: TSpeedButton
          Width = 80
          Caption = '&Imprime'
          Hint = 'Imprimir CCe'
          ShowHint = True
        end
        inherited B_Sair: TSpeedButton
          Left = 80
        end
      end
    end
  end
  object GroupBoxEdoc: TGroupBox
    Left = 8
    Top = 50
    Width = 396
    Height = 100
    Caption = 'Gerenciador e-Doc'
    object lblImpressao: TLabel
      Left = 12
      Top = 48
      Caption = 'Impressão'
    end
    object CheckUtilizaImpressaoEdoc: TCheckBox
      Left = 12
      Top = 20
      Width = 200
      Caption = 'Utilizar Gerenciador eDoc'
    end
    object ComboBoxImpressoras: TComboBox
      Left = 80
      Top = 44
      Width = 300
      Style = csDropDownList
    end
  end
end
