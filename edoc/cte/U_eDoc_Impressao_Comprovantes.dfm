inherited F_eDoc_Impressao_Comprovantes: TF_eDoc_Impressao_Comprovantes
  Width = 320
  Height = 200
  Caption = 'Impressão Comprovantes'
  Position = poScreenCenter
  BorderStyle = bsDialog
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Imprime: TSpeedButton
          Caption = 'Im&prime'
        end
      end
    end
  end
  object cbxComprovanteEntrega: TCheckBox
    Left = 16
    Top = 60
    Width = 240
    Height = 17
    Caption = 'Comprovante de Entrega'
  end
  object cbxRelacaoCanhotos: TCheckBox
    Left = 16
    Top = 84
    Width = 240
    Height = 17
    Caption = 'Relação de Canhotos'
  end
  object cbxControleCanhoto: TCheckBox
    Left = 16
    Top = 108
    Width = 240
    Height = 17
    Caption = 'Controle de Canhotos'
  end
  object cbxRomaneioExpedicao: TCheckBox
    Left = 16
    Top = 132
    Width = 240
    Height = 17
    Caption = 'Romaneio por Expedição'
  end
end
