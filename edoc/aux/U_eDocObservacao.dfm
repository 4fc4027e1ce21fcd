inherited F_eDocObservacao: TF_eDocObservacao
  Width = 520
  Height = 300
  Caption = 'Observações'
  inherited Panel_ToolBar: TPanel
    Width = 520
    inherited Panel_TopToolBar: TPanel
      Width = 520
      inherited ToolBar1: TToolBar
        Width = 520
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
      end
    end
  end
  object DBMemo1: TDBMemo
    Left = 8
    Top = 45
    Width = 496
    Height = 210
    DataField = 'OBSERVACOES'
    ScrollBars = ssVertical
    TabOrder = 0
  end
end
