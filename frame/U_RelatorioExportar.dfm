inherited F_RelatorioExportar: TF_RelatorioExportar
  Width = 520
  Height = 170
  Caption = 'Exportar'
  object SaveDialog1: TSaveDialog
  end
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Localiza: TSpeedButton
          Caption = '&Salvar'
          Hint = 'Salvar'
        end
        inherited b_detalhe: TSpeedButton
          Visible = False
        end
        inherited b_imprime: TSpeedButton
          Visible = False
        end
      end
    end
  end
  object Label1: TLabel
    Left = 8
    Top = 60
    Caption = 'Formato'
  end
  object cxComboFormaExportar: TComboBox
    Left = 64
    Top = 56
    Width = 120
    Height = 22
    Style = csDropDownList
    Items = (
      'Excel'
      'PDF')
  end
  object Label2: TLabel
    Left = 8
    Top = 92
    Caption = 'Caminho'
  end
  object caminho: TEdit
    Left = 64
    Top = 88
    Width = 410
    Height = 22
  end
  object b_arquivo: TSpeedButton
    Left = 478
    Top = 88
    Width = 24
    Height = 22
    Caption = '...'
  end
end
